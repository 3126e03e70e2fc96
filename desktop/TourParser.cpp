/*
 * Turns tour text into a script of commands, options and errors. parse() cuts a line into its
 * first word and the rest, and the parser chosen by that word answers with a command or an error
 * message. A bad line is noted with its number and reading goes on. Limits that need no running
 * app are checked here; whether a widget exists or a point is on the screen is left to the player.
 */
#include "desktop/TourParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ViewTable.h"
#include "desktop/TextTrim.h"
#include "desktop/WidgetPathFinder.h"

namespace {

using Kind = TourCommand::Kind;

// True when the whole text is one finite number: "1.5" passes, "1.5s" fails because reading stops
// before the end, and "inf" and "nan" fail at isfinite. "1.5s" still writes 1.5 to out, so callers
// must look at the result first.
bool readNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, out);
    return !text.empty() && status == std::errc() && stop == end && std::isfinite(out);
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> result;
    std::string word;
    while (stream >> word) result.push_back(word);
    return result;
}

bool endsWithPng(const std::string& name) {
    if (name.size() < 4) return false;
    std::string suffix = name.substr(name.size() - 4);
    // tolower is undefined for negative char values, so the lambda takes an unsigned char.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return suffix == ".png";
}

// Screenshots stay inside the output folder.
bool staysInside(const std::string& name) {
    const std::filesystem::path path(name);
    if (path.is_absolute()) return false;
    // Whole path parts are compared, so "a/../b.png" is refused while "a..b.png" passes.
    return std::none_of(path.begin(), path.end(),
                        [](const std::filesystem::path& part) { return part == ".."; });
}

TourCommand commandOf(Kind kind) {
    TourCommand command;
    command.kind = kind;
    return command;
}

}  // namespace

std::optional<std::vector<std::string>> TourParser::splitPath(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::vector<std::string> names;
    size_t start = 0;
    // The last name is the one with no slash after it. In "Panel/[2]" the first slash is at 5, so
    // "Panel" is taken, start becomes 6 and "[2]" is the rest. A trailing slash leaves an empty
    // name for the next round, which refuses the path.
    while (true) {
        const size_t slash = path.find('/', start);
        const std::string name =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (name.empty()) return std::nullopt;
        // A position picks a child of the name before it, so it cannot come first. A name that
        // begins with '[' must read as a position.
        if (name.front() == '[' && (names.empty() || !WidgetPathFinder::position(name)))
            return std::nullopt;
        names.push_back(name);
        if (slash == std::string::npos) return names;
        start = slash + 1;
    }
}

TourScript TourParser::parse(const std::string& text) {
    TourScript script;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        // getline cuts at the line feed alone, so a file with CR LF line ends leaves a carriage
        // return that would otherwise become part of a typed text.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const size_t start = raw.find_first_not_of(" \t");
        // Blank lines and comments are skipped after counting, which keeps the reported numbers
        // true to the file. A '#' further along a line is ordinary text.
        if (start == std::string::npos || raw[start] == '#') continue;
        const size_t wordEnd = raw.find_first_of(" \t", start);
        const std::string word =
            raw.substr(start, wordEnd == std::string::npos ? std::string::npos : wordEnd - start);
        // Drops just one blank after the word, since parseType keeps the rest as written: "type
        // hi" with two spaces yields " hi". The index is at most the length of the line, where
        // substr gives an empty string.
        const std::string rest =
            wordEnd == std::string::npos ? std::string() : raw.substr(wordEnd + 1);
        // Options go to a list of their own and leave no command behind, so their place among the
        // commands does not affect the playing order.
        if (word == "option") {
            const std::string error = parseOption(rest, script.options);
            if (!error.empty()) script.errors.push_back({number, error});
            continue;
        }
        LineResult result = parseLine(word, rest);
        if (!result.command) {
            script.errors.push_back({number, result.error});
            continue;
        }
        result.command->line = number;
        script.commands.push_back(std::move(*result.command));
    }
    return script;
}

TourScript TourParser::parseFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        TourScript script;
        script.errors.push_back({0, "cannot read tour file '" + path + "'"});
        return script;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str());
}

TourParser::LineResult TourParser::parseLine(const std::string& word, const std::string& rest) {
    if (word == "wait") return parseWait(rest);
    if (word == "tap") return parsePathCommand(Kind::Tap, word, rest);
    if (word == "tap-at") return parseTapAt(rest);
    if (word == "hold") return parseHold(rest);
    if (word == "drag") return parseDrag(rest);
    if (word == "open") return parseOpen(rest);
    if (word == "key") return parseKey(rest);
    if (word == "type") return parseType(rest);
    if (word == "screenshot") return parseScreenshot(rest);
    if (word == "expect") return parsePathCommand(Kind::Expect, word, rest);
    if (word == "expect-not") return parsePathCommand(Kind::ExpectNot, word, rest);
    if (word == "edition") return parseEdition(rest);
    if (word == "login") return parseLogin(rest);
    return {std::nullopt, "unknown command '" + word + "'"};
}

TourParser::LineResult TourParser::parseEdition(const std::string& rest) {
    const std::string value = trimmed(rest);
    if (value != "user" && value != "celebrity")
        return {std::nullopt, "edition is user or celebrity, got '" + value + "'"};
    TourCommand command = commandOf(Kind::Edition);
    command.text = value;
    return {command, {}};
}

// Without a user id, the host's own login; with one, that demo account's.
TourParser::LineResult TourParser::parseLogin(const std::string& rest) {
    const std::string value = trimmed(rest);
    TourCommand command = commandOf(Kind::Login);
    if (value.empty()) return {command, {}};
    const char* end = value.data() + value.size();
    const auto [stop, status] = std::from_chars(value.data(), end, command.userId);
    // from_chars reports a number too large for int as an error, and stop catches trailing text
    // such as "12x". Zero is refused because userId 0 already stands for the host's own login.
    if (status != std::errc() || stop != end || command.userId <= 0)
        return {std::nullopt, "login needs the user id of a demo account, got '" + value + "'"};
    return {command, {}};
}

TourParser::LineResult TourParser::parseWait(const std::string& rest) {
    const std::string value = trimmed(rest);
    TourCommand command = commandOf(Kind::Wait);
    if (!readNumber(value, command.seconds) || command.seconds < 0 ||
        command.seconds > kMaxWaitSeconds) {
        return {std::nullopt, "wait needs seconds from 0 to 3600, got '" + value + "'"};
    }
    return {command, {}};
}

TourParser::LineResult TourParser::parsePathCommand(Kind kind, const std::string& word,
                                                    const std::string& rest) {
    // The whole rest is the path, so widget names may contain blanks here; hold and drag split at
    // blanks and cannot take such names.
    const std::string value = trimmed(rest);
    std::optional<std::vector<std::string>> path = splitPath(value);
    if (!path)
        return {std::nullopt,
                word + " needs a widget path like Panel/Btn_back, got '" + value + "'"};
    TourCommand command = commandOf(kind);
    command.path = std::move(*path);
    return {command, {}};
}

TourParser::LineResult TourParser::parseTapAt(const std::string& rest) {
    const std::vector<std::string> values = words(rest);
    double x = 0;
    double y = 0;
    if (values.size() != 2 || !readNumber(values[0], x) || !readNumber(values[1], y)) {
        return {std::nullopt, "tap-at needs two numbers, x and y, got '" + trimmed(rest) + "'"};
    }
    TourCommand command = commandOf(Kind::TapAt);
    command.point = tv::Vec2(float(x), float(y));
    return {command, {}};
}

TourParser::LineResult TourParser::parseHold(const std::string& rest) {
    const std::vector<std::string> values = words(rest);
    TourCommand command = commandOf(Kind::Hold);
    std::optional<std::vector<std::string>> path =
        values.size() == 2 ? splitPath(values[0]) : std::nullopt;
    // A set path means there were two words, which makes values[1] valid here. Unlike wait, hold
    // refuses 0 seconds.
    if (!path || !readNumber(values[1], command.seconds) || command.seconds <= 0 ||
        command.seconds > kMaxHoldSeconds) {
        return {std::nullopt,
                "hold needs a widget path and seconds from 0 to 60, got '" + trimmed(rest) + "'"};
    }
    command.path = std::move(*path);
    return {command, {}};
}

TourParser::LineResult TourParser::parseDrag(const std::string& rest) {
    const std::vector<std::string> values = words(rest);
    TourCommand command = commandOf(Kind::Drag);
    std::optional<std::vector<std::string>> path =
        values.size() == 3 ? splitPath(values[0]) : std::nullopt;
    double x = 0;
    double y = 0;
    // The way is an offset from the widget's centre and may be negative. The limit applies to x
    // and y separately, so "2000 -2000" is allowed.
    if (!path || !readNumber(values[1], x) || !readNumber(values[2], y) ||
        std::abs(x) > kMaxDragDistance || std::abs(y) > kMaxDragDistance) {
        return {std::nullopt, "drag needs a widget path and a way x y of at most 2000 each, got '" +
                                  trimmed(rest) + "'"};
    }
    command.path = std::move(*path);
    command.point = tv::Vec2(float(x), float(y));
    return {command, {}};
}

// "open <view id>" or "open <view id> <value>": the value is a whole number when it reads as
// one, else a text (the rest of the line).
TourParser::LineResult TourParser::parseOpen(const std::string& rest) {
    const std::string value = trimmed(rest);
    const size_t space = value.find_first_of(" \t");
    // Without a blank, space is npos and substr takes the whole value. For "12 ab  c" space is 2,
    // idText is "12" and the text below becomes "ab  c", inner blanks kept.
    const std::string idText = value.substr(0, space);
    TourCommand command = commandOf(Kind::Open);
    double id = 0;
    if (!readNumber(idText, id) || id != std::floor(id) || !ViewTable::find(static_cast<int>(id)))
        return {std::nullopt, "open needs a view id of the view table, got '" + idText + "'"};
    command.viewId = static_cast<int>(id);
    if (space != std::string::npos) {
        command.text = trimmed(value.substr(space));
        // The value stays text here and the player's valueOf decides whether it is a number. The
        // flag tells the player which form of the open call to make.
        command.hasValue = true;
    }
    return {command, {}};
}

TourParser::LineResult TourParser::parseKey(const std::string& rest) {
    const std::string value = trimmed(rest);
    TourCommand command = commandOf(Kind::Key);
    if (value == "back") {
        command.key = TourCommand::Key::Back;
    } else if (value == "backspace") {
        command.key = TourCommand::Key::Backspace;
    } else if (value == "return") {
        command.key = TourCommand::Key::Return;
    } else {
        return {std::nullopt, "key is back, backspace or return, not '" + value + "'"};
    }
    return {command, {}};
}

// The text is the rest of the line as written, inner and outer spaces included.
TourParser::LineResult TourParser::parseType(const std::string& rest) {
    // parse() has already taken one blank, so "type" alone or with one blank after it is empty
    // here, while two blanks type one space.
    if (rest.empty()) return {std::nullopt, "type needs a text"};
    TourCommand command = commandOf(Kind::Type);
    command.text = rest;
    return {command, {}};
}

// Only the options that choose what a tour plays as: the edition, the account the host's login
// hands over and the payment page's result.
std::string TourParser::parseOption(const std::string& rest, std::vector<std::string>& options) {
    static const char* const kTourOptions[] = {"--edition", "--login-user", "--pay-result"};
    const std::vector<std::string> values = words(rest);
    const bool known =
        !values.empty() && std::any_of(std::begin(kTourOptions), std::end(kTourOptions),
                                       [&](const char* n) { return values[0] == n; });
    if (!known || values.size() != 2)
        return "option needs --edition, --login-user or --pay-result and a value, got '" +
               trimmed(rest) + "'";
    // Name and value become two neighbouring entries, in file order, and a repeated option is
    // added again. The value itself is not checked here.
    options.insert(options.end(), values.begin(), values.end());
    return {};
}

TourParser::LineResult TourParser::parseScreenshot(const std::string& rest) {
    const std::string value = trimmed(rest);
    // An empty name already fails endsWithPng. Subfolders, as in "shots/a.png", and blanks in the
    // name are allowed.
    if (!endsWithPng(value) || !staysInside(value)) {
        return {std::nullopt,
                "screenshot needs a relative file name ending in .png without '..', got '" + value +
                    "'"};
    }
    TourCommand command = commandOf(Kind::Screenshot);
    command.text = value;
    return {command, {}};
}
