/*
 * Feeds tour text to the parser and checks the script it returns: commands, option words and
 * errors, with their line numbers. For good lines, small helpers build the expected command, all
 * starting from command(), and the result is compared with a single ==. For bad lines the tests
 * look at the line number and a piece of the message. The last two tests go through parseFile, the
 * others through parse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/TourParser.h"
#include "support/EngineTempDir.h"

namespace {

using Kind = TourCommand::Kind;

// The line is 1 because ReadsEveryCommand parses each text as a script of its own.
TourCommand command(Kind kind) {
    TourCommand result;
    result.kind = kind;
    result.line = 1;
    return result;
}

TourCommand waitFor(double seconds) {
    TourCommand result = command(Kind::Wait);
    result.seconds = seconds;
    return result;
}

// The path is given already split at the slashes; a position such as "[2]" is a step of its own.
TourCommand withPath(Kind kind, std::vector<std::string> path) {
    TourCommand result = command(kind);
    result.path = std::move(path);
    return result;
}

TourCommand held(std::vector<std::string> path, double seconds) {
    TourCommand result = command(Kind::Hold);
    result.path = std::move(path);
    result.seconds = seconds;
    return result;
}

// Here `point` is the way to move, so negative values are normal; for tapAt it is the place to
// touch.
TourCommand dragged(std::vector<std::string> path, float x, float y) {
    TourCommand result = command(Kind::Drag);
    result.path = std::move(path);
    result.point = tv::Vec2(x, y);
    return result;
}

// hasValue tells "open 3", which has no value, from a command that carries one; the text is empty
// in the first case.
TourCommand opened(int viewId, bool hasValue, std::string value) {
    TourCommand result = command(Kind::Open);
    result.viewId = viewId;
    result.hasValue = hasValue;
    result.text = std::move(value);
    return result;
}

// Typed text, screenshot name and edition share the one `text` field, and `kind` tells which it
// is.
TourCommand withText(Kind kind, std::string text) {
    TourCommand result = command(kind);
    result.text = std::move(text);
    return result;
}

TourCommand loggedIn(int userId) {
    TourCommand result = command(Kind::Login);
    result.userId = userId;
    return result;
}

TourCommand tapAt(float x, float y) {
    TourCommand result = command(Kind::TapAt);
    result.point = tv::Vec2(x, y);
    return result;
}

TourCommand key(TourCommand::Key which) {
    TourCommand result = command(Kind::Key);
    result.key = which;
    return result;
}

struct GoodLine {
    std::string line;
    TourCommand expected;
};

// Besides the plain forms, the table fixes the edges. Spaces and tabs around the words are
// dropped, except after type, which keeps all that follows its first space: "type  two spaces #
// kept " yields " two spaces # kept ", and the # starts no comment there. A carriage return at the
// end is cut off even there. Both 0 and 3600 are allowed for wait.
TEST(TourParser, ReadsEveryCommand) {
    const std::vector<GoodLine> cases = {
        {"wait 2.5", waitFor(2.5)},
        {"  wait\t0", waitFor(0)},
        {"wait 3600", waitFor(3600)},
        {"tap Btn_ok", withPath(Kind::Tap, {"Btn_ok"})},
        {"tap Panel_daohang/Btn_back  ", withPath(Kind::Tap, {"Panel_daohang", "Btn_back"})},
        {"tap-at 360 -0.5", tapAt(360, -0.5f)},
        {"key back", key(TourCommand::Key::Back)},
        {"key backspace", key(TourCommand::Key::Backspace)},
        {"key return", key(TourCommand::Key::Return)},
        {"type hello world", withText(Kind::Type, "hello world")},
        {"type  two spaces # kept ", withText(Kind::Type, " two spaces # kept ")},
        {"type 小雅\r", withText(Kind::Type, "小雅")},
        {"screenshot home.png", withText(Kind::Screenshot, "home.png")},
        {"screenshot shots/Home.PNG", withText(Kind::Screenshot, "shots/Home.PNG")},
        {"expect a/b/c", withPath(Kind::Expect, {"a", "b", "c"})},
        {"expect-not Panel_shanping", withPath(Kind::ExpectNot, {"Panel_shanping"})},
        {"tap Panel_3/[2]/Image_75", withPath(Kind::Tap, {"Panel_3", "[2]", "Image_75"})},
        {"hold Btn_ok 1.5", held({"Btn_ok"}, 1.5)},
        {"drag ScrollView_1 0 600", dragged({"ScrollView_1"}, 0, 600)},
        {"drag Panel_3/[2] -40.5 -2000", dragged({"Panel_3", "[2]"}, -40.5f, -2000)},
        {"open 3", opened(3, false, "")},
        {"open 8 FS201506001", opened(8, true, "FS201506001")},
        {"open 32  1001 ", opened(32, true, "1001")},
        {"edition celebrity", withText(Kind::Edition, "celebrity")},
        {"edition user ", withText(Kind::Edition, "user")},
        {"login 58", loggedIn(58)},
    };
    for (const GoodLine& entry : cases) {
        const TourScript script = TourParser::parse(entry.line);
        ASSERT_TRUE(script.ok()) << entry.line << "\n" << script.errorText();
        ASSERT_EQ(script.commands.size(), 1u) << entry.line;
        EXPECT_EQ(script.commands[0], entry.expected) << entry.line;
    }
}

TEST(TourParser, SkipsBlankAndCommentLinesAndKeepsLineNumbers) {
    const TourScript script =
        TourParser::parse("# start\n\n   \n  # indented comment\nwait 1\r\n\ntap Btn_ok\n");
    ASSERT_TRUE(script.ok()) << script.errorText();
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].line, 5);
    EXPECT_EQ(script.commands[1].line, 7);
    EXPECT_TRUE(TourParser::parse("").commands.empty());
}

// `fragment` is only a part of the message, mostly the quoted input, so the rest of the wording
// may change.
struct BadLine {
    std::string line;
    std::string fragment;
};

// The table marks the limits from outside: wait refuses 3601, hold refuses 0 and 61, and drag
// refuses 2001 while 2000 downwards is accepted above. Command words are case-sensitive. A
// position in a path counts from 1, so "[0]" is refused, and it cannot be the first step.
// Screenshot names must be relative, end in .png and not climb out with "..", not even from inside
// a folder.
TEST(TourParser, ReportsEveryBadLineWithItsNumber) {
    const std::vector<BadLine> cases = {
        {"wiat 2", "unknown command 'wiat'"},
        {"Wait 2", "unknown command 'Wait'"},
        {"wait", "wait needs seconds"},
        {"wait soon", "got 'soon'"},
        {"wait -1", "got '-1'"},
        {"wait 3601", "got '3601'"},
        {"wait 2s", "got '2s'"},
        {"wait nan", "got 'nan'"},
        {"wait 1 2", "got '1 2'"},
        {"tap", "tap needs a widget path"},
        {"tap a//b", "got 'a//b'"},
        {"tap /a", "got '/a'"},
        {"tap a/", "got 'a/'"},
        {"expect", "expect needs a widget path"},
        {"expect-not ", "expect-not needs a widget path"},
        {"tap-at 10", "tap-at needs two numbers"},
        {"tap-at 10 20 30", "tap-at needs two numbers"},
        {"tap-at x 20", "tap-at needs two numbers"},
        {"key escape", "key is back, backspace or return, not 'escape'"},
        {"key", "key is back"},
        {"type", "type needs a text"},
        {"type ", "type needs a text"},
        {"screenshot", "screenshot needs a relative file name"},
        {"screenshot home.jpg", "got 'home.jpg'"},
        {"screenshot /tmp/home.png", "got '/tmp/home.png'"},
        {"screenshot ../home.png", "got '../home.png'"},
        {"screenshot a/../../home.png", "got 'a/../../home.png'"},
        {"tap [1]/Btn_ok", "got '[1]/Btn_ok'"},
        {"tap Panel/[0]", "got 'Panel/[0]'"},
        {"tap Panel/[x]", "got 'Panel/[x]'"},
        {"hold Btn_ok", "hold needs a widget path and seconds"},
        {"drag ScrollView_1 600", "drag needs a widget path and a way x y"},
        {"drag ScrollView_1 0 2001", "got 'ScrollView_1 0 2001'"},
        {"drag ScrollView_1 0 up", "got 'ScrollView_1 0 up'"},
        {"hold Btn_ok 0", "got 'Btn_ok 0'"},
        {"hold Btn_ok 61", "got 'Btn_ok 61'"},
        {"open", "open needs a view id of the view table"},
        {"open 15", "got '15'"},
        {"open 114", "got '114'"},
        {"open home", "got 'home'"},
        {"edition", "edition is user or celebrity"},
        {"edition mingren", "got 'mingren'"},
        {"login 0", "got '0'"},
        {"login xiaoya", "got 'xiaoya'"},
        {"option --server http://x", "option needs --edition, --login-user or --pay-result"},
        {"option --edition", "got '--edition'"},
        {"option --login-user 58 59", "got '--login-user 58 59'"},
    };
    for (const BadLine& entry : cases) {
        const TourScript script = TourParser::parse("wait 1\n" + entry.line + "\n");
        // One bad line gives one error, without follow-up messages.
        ASSERT_EQ(script.errors.size(), 1u) << entry.line;
        EXPECT_EQ(script.errors[0].line, 2) << entry.line;
        EXPECT_NE(script.errors[0].message.find(entry.fragment), std::string::npos)
            << entry.line << " -> " << script.errors[0].message;
    }
}

TEST(TourParser, OptionsAreKeptAsCommandLineWordsAndRunNoCommand) {
    const TourScript script =
        TourParser::parse("option --edition celebrity\nlogin\noption --login-user 59\n");
    ASSERT_TRUE(script.ok()) << script.errorText();
    EXPECT_EQ(script.options,
              (std::vector<std::string>{"--edition", "celebrity", "--login-user", "59"}));
    ASSERT_EQ(script.commands.size(), 1u);
    EXPECT_EQ(script.commands[0].kind, Kind::Login);
    EXPECT_EQ(script.commands[0].line, 2);
}

TEST(TourParser, CollectsAllErrorsAndKeepsTheGoodLines) {
    const TourScript script = TourParser::parse("wait 1\nfly away\nwait x\ntap Btn_ok\n");
    ASSERT_EQ(script.errors.size(), 2u);
    EXPECT_EQ(script.errors[0].line, 2);
    EXPECT_EQ(script.errors[1].line, 3);
    EXPECT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(
        script.errorText(),
        "line 2: unknown command 'fly'\nline 3: wait needs seconds from 0 to 3600, got 'x'\n");
}

TEST(TourParser, ReadsFilesAndReportsAMissingOne) {
    tvtest::EngineTempDir dir;
    const std::string path = dir.path() + "a.tour";
    {
        // Closed before the block ends, so the buffered text is on disk when parseFile opens the
        // file.
        FILE* file = std::fopen(path.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs("wait 0.5\nscreenshot a.png\n", file);
        std::fclose(file);
    }
    const TourScript script = TourParser::parseFile(path);
    ASSERT_TRUE(script.ok());
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[1].kind, Kind::Screenshot);

    const TourScript missing = TourParser::parseFile(dir.path() + "none.tour");
    ASSERT_EQ(missing.errors.size(), 1u);
    // Lines count from 1, so 0 marks an error that concerns the file as a whole.
    EXPECT_EQ(missing.errors[0].line, 0);
    EXPECT_NE(missing.errors[0].message.find("cannot read tour file"), std::string::npos);
}

TEST(TourParser, ShippedToursParse) {
    // Checks the syntax only; whether the widgets named in the tour exist shows when it is played.
    const TourScript script =
        TourParser::parseFile(std::string(TREV_SOURCE_DIR) + "/desktop/tours/startup.tour");
    EXPECT_TRUE(script.ok()) << script.errorText();
    EXPECT_FALSE(script.commands.empty());
}

}  // namespace
