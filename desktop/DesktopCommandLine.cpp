/*
 * Turns command line arguments into DesktopSettings. parse splits each argument into a name and
 * perhaps a value, and valueOptions decides whether it goes to takeFlag or takeValue; takeValue
 * passes the options it doesn't handle itself on to takeHostValue. The first problem ends the
 * parsing with false and a text in m_error, and the settings may then be half filled. Conflicts
 * between options are looked for once all of them have been read.
 */
#include "desktop/DesktopCommandLine.h"

#include <charconv>
#include <cmath>
#include <set>

#include "desktop/LoginProfileReader.h"

namespace {

// Must be kept in step with takeValue and takeHostValue. An option handled there but absent here
// is treated as a flag and reported as unknown; one listed here without a branch is accepted and
// has no effect.
const std::set<std::string>& valueOptions() {
    static const std::set<std::string> names = {
        "--scale",    "--tour",          "--out",         "--edition",         "--resources",
        "--writable", "--server",        "--server-face", "--server-face-new", "--pay-face",
        "--pictures", "--login-profile", "--login-user",  "--pay-result",      "--update-answer",
    };
    return names;
}

// The whole text must be the number: "12" passes, while "12x", " 12", "+12" and values too large
// for the type fail. After "12x" out already holds 12, so it may be used only when this returns
// true.
template <class Number>
bool readNumber(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, out);
    return !text.empty() && status == std::errc() && stop == end;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    // A text shorter than the prefix simply doesn't match: "-" is not taken to start with "--".
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

bool DesktopCommandLine::fail(std::string error) {
    m_error = std::move(error);
    return false;
}

bool DesktopCommandLine::parse(const std::vector<std::string>& arguments) {
    // Everything is reset first, so the same object can parse again without leftovers.
    m_settings = {};
    m_helpAsked = false;
    m_error.clear();
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::string value;
        bool hasValue = false;
        // Only the first equals sign splits, so "--tour=a=b" gives the value "a=b". Arguments
        // without the two dashes are never split.
        const size_t equals = name.find('=');
        if (startsWith(name, "--") && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            hasValue = true;
        }
        if (!valueOptions().count(name)) {
            if (hasValue) return fail("option " + name + " takes no value");
            if (!takeFlag(name)) return false;
            continue;
        }
        if (!hasValue) {
            if (i + 1 >= arguments.size()) return fail("option " + name + " needs a value");
            // The next argument is taken as it stands, even with a leading dash. That lets
            // "--pay-result -1" work, and it also makes "--tour --quiet" read "--quiet" as the
            // file name.
            value = arguments[++i];
        }
        if (!takeValue(name, value)) return false;
    }
    // Checked after the loop, so the order of the options doesn't matter.
    if (m_settings.loggedOut && m_settings.host.profile)
        return fail("--logged-out and --login-profile or --login-user exclude each other");
    return true;
}

// Of --window and --headless the later one wins. Asking for help doesn't end the parsing, so a bad
// option after it still fails.
bool DesktopCommandLine::takeFlag(const std::string& name) {
    if (name == "--window") {
        m_settings.mode = RunMode::Window;
    } else if (name == "--headless") {
        m_settings.mode = RunMode::Headless;
    } else if (name == "--quiet") {
        m_settings.quiet = true;
    } else if (name == "--logged-out") {
        m_settings.loggedOut = true;
    } else if (name == "--help" || name == "-h") {
        m_helpAsked = true;
    } else {
        return fail(startsWith(name, "-") ? "unknown option " + name
                                          : "unexpected argument '" + name + "'");
    }
    return true;
}

bool DesktopCommandLine::takeValue(const std::string& name, const std::string& value) {
    // Catches both "--out=" and an empty argument after "--out", so the branches below can rely on
    // a non-empty value.
    if (value.empty()) return fail("option " + name + " needs a value");
    if (name == "--scale") return readScale(value);
    if (name == "--tour") {
        m_settings.tourFile = value;
    } else if (name == "--out") {
        m_settings.outputDir = value;
    } else if (name == "--edition") {
        if (value != "user" && value != "celebrity")
            return fail("--edition is user or celebrity, not '" + value + "'");
        m_settings.edition = value == "user" ? Edition::User : Edition::Celebrity;
    } else if (name == "--resources") {
        m_settings.resourceDir = value;
    } else if (name == "--writable") {
        m_settings.writableDir = value;
    } else if (name == "--server") {
        return readUrl(name, value, m_settings.serverBase);
    } else if (name == "--server-face") {
        return readUrl(name, value, m_settings.serverFace);
    } else if (name == "--server-face-new") {
        return readUrl(name, value, m_settings.serverFaceNew);
    } else if (name == "--pay-face") {
        return readUrl(name, value, m_settings.payFace);
    } else {
        // Whatever is left belongs to the host's configuration.
        return takeHostValue(name, value);
    }
    return true;
}

// --login-user and --login-profile both set host.profile, so the later one replaces the earlier.
bool DesktopCommandLine::takeHostValue(const std::string& name, const std::string& value) {
    tv::DesktopHostConfig& host = m_settings.host;
    if (name == "--pictures") {
        host.pictureFolder = value;
    } else if (name == "--login-user") {
        return readLoginUser(value);
    } else if (name == "--login-profile") {
        LoginProfileReader reader;
        if (!reader.readFile(value)) return fail(reader.error());
        host.profile = reader.profile();
    } else if (name == "--pay-result") {
        if (!readNumber(value, host.payResult))
            return fail("--pay-result needs a whole number, got '" + value + "'");
    } else if (name == "--update-answer") {
        if (value == "none") {
            host.updateAnswer = tv::UpdateAnswer::NoUpdate;
        } else if (value == "cancel") {
            host.updateAnswer = tv::UpdateAnswer::Cancel;
        } else if (value == "update") {
            host.updateAnswer = tv::UpdateAnswer::Update;
        } else {
            return fail("--update-answer is none, cancel or update, not '" + value + "'");
        }
    }
    return true;
}

bool DesktopCommandLine::readScale(const std::string& value) {
    float scale = 0;
    // std::from_chars also reads "nan", which would slip through both comparisons, hence the
    // isfinite test. 4 is accepted; 0 and 4.5 are not.
    if (!readNumber(value, scale) || !std::isfinite(scale) || scale <= 0 || scale > 4) {
        return fail("--scale needs a number above 0 and at most 4, got '" + value + "'");
    }
    m_settings.scale = scale;
    return true;
}

bool DesktopCommandLine::readUrl(const std::string& name, const std::string& value,
                                 std::string& out) {
    if (!startsWith(value, "http://") && !startsWith(value, "https://")) {
        return fail(name + " needs an http:// or https:// address, got '" + value + "'");
    }
    out = value;
    return true;
}

bool DesktopCommandLine::readLoginUser(const std::string& value) {
    int userId = 0;
    if (!readNumber(value, userId) || userId <= 0)
        return fail("--login-user needs a user id above 0, got '" + value + "'");
    // Only the id is known here; the other fields keep the defaults of HostProfile.
    tv::HostProfile profile;
    profile.userId = userId;
    m_settings.host.profile = profile;
    return true;
}
