/*
 * Checks how command line arguments, login profile texts and a server base address become
 * settings, and which reason is given when they are refused. The tests are mostly tables: a fresh
 * parser or reader takes each row, then either a predicate looks at the resulting settings or a
 * fragment is sought in the error text. No app is started; the one file written is a profile in a
 * temporary directory, which the command line then reads through its own option.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "desktop/DesktopCommandLine.h"
#include "desktop/LoginProfileReader.h"
#include "desktop/ServerAddresses.h"
#include "support/EngineTempDir.h"

namespace {

using Arguments = std::vector<std::string>;

// An empty argument list is valid and must leave the settings ready for use.
TEST(DesktopCommandLine, DefaultsStartTheDemoServerInTheUserEdition) {
    DesktopCommandLine commandLine;
    ASSERT_TRUE(commandLine.parse({}));
    const DesktopSettings& settings = commandLine.settings();
    EXPECT_EQ(settings.mode, RunMode::Auto);
    EXPECT_EQ(settings.edition, Edition::User);
    EXPECT_FALSE(settings.usesOutsideServer());
    // The option refuses 0, so this value can only mean that no scale was given.
    EXPECT_EQ(settings.scale, 0.0f);
    EXPECT_EQ(settings.outputDir, "out");
    EXPECT_TRUE(settings.resourceDir.empty());
    EXPECT_TRUE(settings.writableDir.empty());
    EXPECT_FALSE(settings.host.profile.has_value());
    EXPECT_EQ(settings.host.updateAnswer, tv::UpdateAnswer::NoUpdate);
    EXPECT_FALSE(commandLine.helpAsked());
}

// The rows test different fields, so each brings its own predicate. A failed predicate shows no
// values, which is why a label is printed with it.
struct GoodCase {
    Arguments arguments;
    std::function<bool(const DesktopSettings&)> check;
    const char* what;
};

// Values are taken both as the next argument and after an equals sign. The scales are compared
// exactly, so the parser has to arrive at the same float as the literal, such as 0.6f. When two
// options set the same field, as in the last row, the later one holds.
TEST(DesktopCommandLine, ReadsEveryOption) {
    const std::vector<GoodCase> cases = {
        {{"--headless"},
         [](const DesktopSettings& s) { return s.mode == RunMode::Headless; },
         "headless"},
        {{"--window"},
         [](const DesktopSettings& s) { return s.mode == RunMode::Window; },
         "window"},
        {{"--scale", "0.6"}, [](const DesktopSettings& s) { return s.scale == 0.6f; }, "scale"},
        {{"--scale=1.5"}, [](const DesktopSettings& s) { return s.scale == 1.5f; }, "scale with ="},
        {{"--edition", "celebrity"},
         [](const DesktopSettings& s) { return s.edition == Edition::Celebrity; },
         "edition"},
        {{"--tour", "a.tour", "--out", "shots"},
         [](const DesktopSettings& s) { return s.tourFile == "a.tour" && s.outputDir == "shots"; },
         "tour and out"},
        {{"--resources", "/r", "--writable", "/w"},
         [](const DesktopSettings& s) { return s.resourceDir == "/r" && s.writableDir == "/w"; },
         "folders"},
        {{"--server", "https://example.test:8443/"},
         [](const DesktopSettings& s) {
             // The base is kept as typed, closing slash included; trimming it is left to the step
             // that derives the addresses.
             return s.usesOutsideServer() && s.serverBase == "https://example.test:8443/";
         },
         "server"},
        {{"--server-face", "http://a/app/reqApp/result/"},
         [](const DesktopSettings& s) {
             // No base is given here, yet this one address is enough to count as an outside
             // server.
             return s.usesOutsideServer() && s.serverFace == "http://a/app/reqApp/result/";
         },
         "one address is an outside server too"},
        {{"--pictures", "/p", "--pay-result", "-1"},
         [](const DesktopSettings& s) {
             // The value -1 starts with a dash and must still be read as the value of the option
             // before it, not as an option.
             return s.host.pictureFolder == "/p" && s.host.payResult == -1;
         },
         "host"},
        {{"--update-answer", "cancel"},
         [](const DesktopSettings& s) { return s.host.updateAnswer == tv::UpdateAnswer::Cancel; },
         "update cancel"},
        {{"--update-answer=update"},
         [](const DesktopSettings& s) { return s.host.updateAnswer == tv::UpdateAnswer::Update; },
         "update update"},
        {{"--login-user", "57"},
         [](const DesktopSettings& s) { return s.host.profile && s.host.profile->userId == 57; },
         "login user"},
        {{"--quiet"}, [](const DesktopSettings& s) { return s.quiet; }, "quiet"},
        {{"--logged-out"},
         [](const DesktopSettings& s) { return s.loggedOut && !s.host.profile; },
         "logged out"},
        {{"--headless", "--window"},
         [](const DesktopSettings& s) { return s.mode == RunMode::Window; },
         "last wins"},
    };
    for (const GoodCase& entry : cases) {
        // A new parser for each row, so no setting or error of an earlier one can let a row pass.
        DesktopCommandLine commandLine;
        ASSERT_TRUE(commandLine.parse(entry.arguments))
            << entry.what << ": " << commandLine.error();
        EXPECT_TRUE(entry.check(commandLine.settings())) << entry.what;
    }
    DesktopCommandLine help;
    // Asking for help is a successful parse; the caller has to look at helpAsked() to learn of it.
    ASSERT_TRUE(help.parse({"--help"}));
    EXPECT_TRUE(help.helpAsked());
}

// Only a part of the message is compared, so its wording around that part may change.
struct BadCase {
    Arguments arguments;
    std::string fragment;
};

// The rows mark the limits: a scale of 1.5 is accepted above but 5 is refused, so there is an
// upper bound as well. "nan" needs care because comparisons with it are false, and "12a" shows
// that a number followed by other text is refused instead of being read as 12. An option with an
// empty value after the equals sign is treated like one with no value.
TEST(DesktopCommandLine, RefusesBadArgumentsWithAReason) {
    const std::vector<BadCase> cases = {
        {{"--fly"}, "unknown option --fly"},
        {{"extra"}, "unexpected argument 'extra'"},
        {{"--tour"}, "--tour needs a value"},
        {{"--tour="}, "--tour needs a value"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--scale", "0"}, "--scale needs a number above 0"},
        {{"--scale", "5"}, "got '5'"},
        {{"--scale", "big"}, "got 'big'"},
        {{"--scale", "nan"}, "got 'nan'"},
        {{"--edition", "vip"}, "--edition is user or celebrity"},
        {{"--server", "127.0.0.1:8080"}, "--server needs an http:// or https:// address"},
        {{"--pay-face", "ftp://x"}, "--pay-face needs an http://"},
        {{"--pay-result", "ok"}, "--pay-result needs a whole number"},
        {{"--update-answer", "later"}, "--update-answer is none, cancel or update"},
        {{"--login-user", "0"}, "--login-user needs a user id above 0"},
        {{"--login-user", "12a"}, "got '12a'"},
        {{"--logged-out", "--login-user", "57"}, "exclude each other"},
        {{"--login-profile", "/nonexistent/profile.txt"}, "cannot read login profile"},
    };
    for (const BadCase& entry : cases) {
        DesktopCommandLine commandLine;
        // Taking the first argument for the message needs a row with at least one, which holds for
        // the whole table.
        EXPECT_FALSE(commandLine.parse(entry.arguments)) << entry.arguments.front();
        EXPECT_NE(commandLine.error().find(entry.fragment), std::string::npos)
            << entry.arguments.front() << " -> " << commandLine.error();
    }
}

TEST(DesktopCommandLine, ReadsALoginProfileFile) {
    tvtest::EngineTempDir dir;
    const std::string path = dir.path() + "profile.txt";
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    // The text mixes the accepted forms: a comment line, an equals sign with and without blanks
    // around it, a name outside ASCII and a key with nothing after the sign.
    std::fputs(
        "# the demo user\nuserId = 57\nisSetPayPwd=1\nnickName = 小雅\nmobile = 13800000057\nmoney "
        "=\n",
        file);
    // Closing writes out the buffered text; without it the parser could find the file empty.
    std::fclose(file);
    DesktopCommandLine commandLine;
    ASSERT_TRUE(commandLine.parse({"--login-profile", path})) << commandLine.error();
    // A reference into the parser's settings, so the parser has to outlive it.
    const std::optional<tv::HostProfile>& profile = commandLine.settings().host.profile;
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->userId, 57);
    EXPECT_EQ(profile->isSetPayPwd, 1);
    EXPECT_EQ(profile->nickName, "小雅");
    EXPECT_EQ(profile->mobile, "13800000057");
    // A key without a value is accepted and gives an empty text.
    EXPECT_EQ(profile->money, "");
}

TEST(LoginProfileReader, RefusesBadProfiles) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"nickName = a\n", "needs a userId above 0"},
        {"userId = -3\n", "needs a userId above 0"},
        {"userId = 5\ncolour = red\n", "line 2: unknown key 'colour'"},
        {"userId = five\n", "line 1: userId needs a whole number"},
        {"userId 5\n", "line 1: expected key = value"},
    };
    for (const auto& [text, fragment] : cases) {
        LoginProfileReader reader;
        EXPECT_FALSE(reader.parse(text)) << text;
        EXPECT_NE(reader.error().find(fragment), std::string::npos)
            << text << " -> " << reader.error();
    }
}

// The base ends in two slashes and the results have one, so all closing slashes are dropped before
// the paths are joined; otherwise "//app" would appear. The two return addresses lie below qx/,
// unlike the first three.
TEST(ServerAddresses, DeriveEveryAddressFromTheBase) {
    const ServerAddresses addresses = ServerAddresses::fromBase("https://example.test:8443//");
    EXPECT_EQ(addresses.serverFace, "https://example.test:8443/app/reqApp/result/");
    EXPECT_EQ(addresses.serverFaceNew, "https://example.test:8443/");
    EXPECT_EQ(addresses.payFace, "https://example.test:8443/api/transaction/baofu/pay");
    EXPECT_EQ(addresses.orderReturnUrl,
              "https://example.test:8443/qx/app/reqApp/payment/dpcallback");
    EXPECT_EQ(addresses.systemReturnUrl,
              "https://example.test:8443/qx/app/reqApp/payment/syscallback");
}

}  // namespace
