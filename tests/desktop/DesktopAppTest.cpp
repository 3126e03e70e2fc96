/*
 * Runs the desktop program inside the test process, drives its screens with short tour scripts and
 * checks what is left in the view manager, the user data, the log and the written screenshots. The
 * fixture supplies settings that point into a temporary directory; an app or program object starts
 * from them, and a tour player feeds it parsed commands. Engine, store and server addresses are
 * shared by the whole process, so where a test boots the app again, the old app leaves its scope
 * before the engine is reset. The history tests keep one writable directory over such restarts to
 * see what is stored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "DesktopEngineReset.h"
#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/ViewManger.h"
#include "desktop/DesktopApp.h"
#include "desktop/DesktopProgram.h"
#include "desktop/SubsystemViews.h"
#include "desktop/TourParser.h"
#include "desktop/TourPlayer.h"
#include "desktop/WidgetPathFinder.h"
#include "platform/engine/AutoreleasePool.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/host/HostActivity.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImeDispatcher.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextureCache.h"
#include "protocol/ProtocolConfig.h"
#include "social/SearchPageView.h"
#include "support/EngineTempDir.h"
#include "support/LogCapture.h"

namespace {

// The whole program against the in-process demo server, in a temporary writable directory.
class DesktopAppTest : public testing::Test {
protected:
    void SetUp() override {
        m_savedPaths = tv::FileUtils::getInstance()->searchPaths();
        // Drops a store left in memory by an earlier test, so that its values cannot reach the app
        // started here.
        tv::KeyValueStore::destroyInstance();
        // The names are appended without a separator, so the path of the temporary directory has
        // to end in one for both folders to lie inside it.
        m_settings.writableDir = m_dir.path() + "data";
        m_settings.outputDir = m_dir.path() + "out";
    }

    // Runs after the locals of the test body are gone, also when an ASSERT ended it early, so the
    // engine is reset with no app object alive. The search paths go back after that reset.
    void TearDown() override {
        desktoptest::resetEngineAfterProgram();
        tv::FileUtils::getInstance()->setSearchPaths(m_savedPaths);
        resetAppConfig();
        resetProtocolConfig();
    }

    // The unnamed stream closes at the end of its statement, so the text is on disk before the
    // path is returned. The file name is fixed: a second call in the same test replaces the first
    // tour.
    std::string writeTour(const std::string& text) {
        const std::string path = m_dir.path() + "test.tour";
        std::ofstream(path) << text;
        return path;
    }

    tvtest::EngineTempDir m_dir;
    DesktopSettings m_settings;
    std::vector<std::string> m_savedPaths;
};

TEST_F(DesktopAppTest, BootsOnTheDemoServerShowsTheSplashAndShutsDown) {
    {
        // The inner block ends the app's life before the last check, which looks at what its
        // destructor leaves.
        DesktopApp app(m_settings, subsystemViews());
        ASSERT_TRUE(app.boot()) << app.error();
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the address begins with this text. The port that follows is left open.
        EXPECT_EQ(app.addresses().serverFace.rfind("http://127.0.0.1:", 0), 0u)
            << app.addresses().serverFace;
        EXPECT_EQ(SERVER_FACE, app.addresses().serverFace);
        EXPECT_EQ(SERVER_FACE_NEW, app.addresses().serverFaceNew);
        EXPECT_EQ(PAY_FACE, app.addresses().payFace);
        // The engine hands the path back with a closing slash that the setting does not have.
        EXPECT_EQ(tv::FileUtils::getInstance()->writablePath(), m_settings.writableDir + "/");
        EXPECT_NE(tv::HostActivity::current(), nullptr);
        EXPECT_EQ(ViewManger::getInstance()->getCurrViewId(), 2);

        TourPlayer player(m_settings.outputDir);
        // Both hooks are static functions of the app and have to be set before play(), which runs
        // the whole tour in one call.
        player.setRoots(&DesktopApp::widgetRoots);
        player.setBeforeFrame(&DesktopApp::settleNetwork);
        // The waits add up to 0.1 + 2.4 = 2.5 seconds: the splash must stand after the first and
        // be gone after the second. The other tours here wait 2.5 at once to get past it.
        const TourResult result = player.play(
            TourParser::parse(
                "expect Panel_shanping/Label_name\nwait 0.1\nscreenshot splash.png\nwait 2.4\n"
                "expect-not Panel_shanping\nexpect Panel_bottom\n")
                .commands);
        EXPECT_TRUE(result.ok) << result.line << ": " << result.message;
        // The version check went to the demo server and came back through the host's dialog.
        EXPECT_TRUE(tvtest::LogCapture::instance().contains("NativeNoUpdate"));
        // The splash gave way to the home page and left no trace in the history.
        EXPECT_EQ(ViewManger::getInstance()->getCurrViewId(), 3);
        EXPECT_TRUE(ViewManger::getInstance()->history().empty());

        tv::Image splash;
        // An ASSERT, since the sizes below mean nothing for a picture that did not load.
        ASSERT_TRUE(splash.loadFile(player.screenshotPath("splash.png")));
        EXPECT_EQ(splash.width(), 720);
        EXPECT_EQ(splash.height(), 1280);
    }
    EXPECT_EQ(tv::HostActivity::current(), nullptr);
}

// The wardrobe tab asks a logged-out user to log in; the host hands over whom it is told to.
TEST_F(DesktopAppTest, TheHostsLoginHandsOverTheDemoUserUnlessToldOtherwise) {
    struct Row {
        const char* label;
        bool loggedOut;
        // An empty value leaves the host profile unset, which is not the same as being logged out:
        // the first row still expects user 57.
        std::optional<int> loginUser;
        int expectedUser;  // 0: still logged out
    };
    const Row rows[] = {
        {"the default: the demo server's demo user", false, std::nullopt, 57},
        {"a user of the command line", false, 1001, 1001},
        {"logged out", true, std::nullopt, 0},
    };
    // The wardrobe screen is not built yet: the tab asks for it and is told so.
    tvtest::expectLog("view 35 (YiGuiView) is not available");
    int run = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Works on a copy, so the profile set for one row is not carried into the next.
        DesktopSettings settings = m_settings;
        // A fresh store each time: a stored user would be logged in again at start.
        settings.writableDir = m_dir.path() + "data-" + std::to_string(++run);
        settings.loggedOut = row.loggedOut;
        if (row.loginUser) {
            tv::HostProfile profile;
            profile.userId = *row.loginUser;
            settings.host.profile = profile;
        }
        {
            DesktopApp app(settings, subsystemViews());
            ASSERT_TRUE(app.boot()) << app.error();
            TourPlayer player(settings.outputDir);
            player.setRoots(&DesktopApp::widgetRoots);
            player.setBeforeFrame(&DesktopApp::settleNetwork);
            const TourResult result = player.play(
                TourParser::parse("wait 2.5\ntap Panel_bottom/Panel_2\nwait 0.5\n").commands);
            EXPECT_TRUE(result.ok) << result.line << ": " << result.message;
            DataCenter* user = DataCenter::getInstance();
            EXPECT_EQ(user->checkLogin(), row.expectedUser != 0);
            EXPECT_EQ(user->m_userId, row.expectedUser);
        }
        // The app is already destroyed here. The store is dropped after the reset so that the next
        // row opens its own folder. After the last row TearDown resets the engine again, so the
        // reset has to bear being called twice in a row.
        desktoptest::resetEngineAfterProgram();
        tv::KeyValueStore::destroyInstance();
    }
}

// Each app gets one missing folder, and the error must name the kind of folder. The second boot is
// tried while the first app object still exists, so a failed boot must not stand in the way of
// another.
TEST_F(DesktopAppTest, ReportsWhatItCannotStartWith) {
    DesktopSettings noResources = m_settings;
    noResources.resourceDir = m_dir.path() + "missing";
    DesktopApp first(noResources);
    EXPECT_FALSE(first.boot());
    EXPECT_NE(first.error().find("resource folder"), std::string::npos) << first.error();

    DesktopSettings noPictures = m_settings;
    noPictures.host.pictureFolder = m_dir.path() + "no-pictures";
    DesktopApp second(noPictures);
    EXPECT_FALSE(second.boot());
    EXPECT_NE(second.error().find("picture folder"), std::string::npos) << second.error();
    EXPECT_EQ(tv::HostActivity::current(), nullptr);
}

TEST_F(DesktopAppTest, AnOutsideServerTakesTheAddressesAndNoDemoServerStarts) {
    m_settings.serverBase = "http://127.0.0.1:1";
    m_settings.payFace = "https://pay.example.test/page";
    m_settings.edition = Edition::Celebrity;
    DesktopApp app(m_settings);
    // Booting has to succeed although the test starts no server at that address.
    ASSERT_TRUE(app.boot()) << app.error();
    EXPECT_EQ(SERVER_FACE, "http://127.0.0.1:1/app/reqApp/result/");
    EXPECT_EQ(SERVER_FACE_NEW, "http://127.0.0.1:1/");
    EXPECT_EQ(PAY_FACE, "https://pay.example.test/page");
    EXPECT_EQ(APP_DEFINE, kMingrenAppDef);
    // Shut down by hand to read the state afterwards; the destructor then meets an app that is no
    // longer booted.
    app.shutdown();
    EXPECT_FALSE(app.isBooted());
}

struct ProgramCase {
    std::string tour;
    std::vector<std::string> extra;
    int exitCode;
};

// The exit codes tell two kinds of trouble apart: a tour that runs but misses a widget has failed,
// while a tour that does not parse, or a bad option beside a valid tour, is a usage error.
TEST_F(DesktopAppTest, TheProgramPlaysATourHeadlessAndTellsHowItWent) {
    const std::vector<ProgramCase> cases = {
        {"screenshot a/splash.png\nwait 2.5\nscreenshot a/home.png\n", {}, DesktopProgram::kExitOk},
        {"wait 0.1\nexpect Panel_nowhere\n", {}, DesktopProgram::kExitFailed},
        {"wait soon\n", {}, DesktopProgram::kExitUsage},
        {"wait 0\n", {"--edition", "vip"}, DesktopProgram::kExitUsage},
    };
    for (const ProgramCase& entry : cases) {
        // The output folder is the same for each case, so the pictures of the first one are still
        // there to be checked after the loop.
        std::vector<std::string> arguments = {
            "--headless",         "--tour",     writeTour(entry.tour), "--out",
            m_settings.outputDir, "--writable", m_settings.writableDir};
        arguments.insert(arguments.end(), entry.extra.begin(), entry.extra.end());
        DesktopProgram program;
        EXPECT_EQ(program.run(arguments), entry.exitCode) << entry.tour;
    }
    tv::Image home;
    EXPECT_TRUE(home.loadFile(m_settings.outputDir + "/a/home.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(m_settings.outputDir + "/a/splash.png"));

    // Headless mode without a tour has nothing to play and counts as wrong usage.
    DesktopProgram withoutTour;
    EXPECT_EQ(withoutTour.run({"--headless"}), DesktopProgram::kExitUsage);
}

// The search history of the whole program, kept in its writable directory from one run to the
// next.
class SearchHistoryRestartTest : public DesktopAppTest {
protected:
    // One run of the program: past the splash to the search page, whose shown history rows it
    // hands back, then `tour` on that page.
    std::vector<std::string> run(const std::string& tour) {
        std::vector<std::string> shown;
        {
            // The settings are the same on each call, so a later run finds the writable directory
            // as the earlier one left it.
            DesktopApp app(m_settings, subsystemViews());
            // The fatal ASSERT macros need a function returning void, so failures are added by
            // hand here and the function returns early, leaving the engine reset to TearDown.
            if (!app.boot()) {
                ADD_FAILURE() << app.error();
                return shown;
            }
            TourPlayer player(m_settings.outputDir);
            player.setRoots(&DesktopApp::widgetRoots);
            player.setBeforeFrame(&DesktopApp::settleNetwork);
            play(player, "wait 2.5\ntap Panel_daohang/Button_4\nwait 0.5\n");
            auto* search = ViewManger::getInstance()->getCurrViewAs<SearchPageView>();
            if (!search) {
                ADD_FAILURE() << "the search page is not shown";
                return shown;
            }
            tv::Node* list =
                WidgetPathFinder::findBelow(search, {"Panel_sousuojilu", "ScrollView_18"});
            if (!list) {
                ADD_FAILURE() << "no history list on the search page";
                return shown;
            }
            // Read before the tour is played, so the result shows what earlier runs stored and not
            // what this one adds. The names are copied as strings because they are used after the
            // app is gone.
            collectShownNames(list, shown);
            if (!tour.empty()) play(player, tour);
        }
        desktoptest::resetEngineAfterProgram();
        return shown;
    }

    static void play(TourPlayer& player, const std::string& tour) {
        const TourResult result = player.play(TourParser::parse(tour).commands);
        EXPECT_TRUE(result.ok) << result.line << ": " << result.message;
    }

    // The names of the shown history rows below `node`, in draw order (the template and the
    // "no history" notice are no rows).
    static void collectShownNames(tv::Node* node, std::vector<std::string>& names) {
        for (tv::Node* child : node->children()) {
            // A hidden node is skipped together with everything below it.
            if (!child->isVisible()) continue;
            // A row is not searched further. If it has no text child of that name, the cast gives
            // null and the row adds nothing.
            if (child->name() == "Panel_1") {
                if (auto* text = dynamic_cast<tv::Text*>(child->getChildByName("Label_name")))
                    names.push_back(text->getString());
                continue;
            }
            collectShownNames(child, names);
        }
    }
};

// Traced through the tour: 林青青 is found first; one backspace leaves 林青, the next hit; two more
// empty the field, since a backspace takes a whole character and not a byte. Then 小 brings 小雅 and
// 小鹿. So the names of the hits are kept, not the typed text.
TEST_F(SearchHistoryRestartTest, TheHitsShownAreListedAgainAfterARestartUntilCleared) {
    EXPECT_TRUE(run("").empty());
    // A celebrity by its name, then users by theirs as the text changes.
    run("tap Image_sousuolan/TextField_sousuo\ntype 林青青\nwait 1\n"
        "tap Label_yonghu\ntap Image_sousuolan/TextField_sousuo\n"
        "key backspace\nwait 0.5\nkey backspace\nkey backspace\ntype 小\nwait 1\n");
    // A new run reads the store back: the newest first, each name once.
    const std::vector<std::string> kept = {"小鹿", "小雅", "林青", "林青青"};
    // One run does two jobs: it returns the rows as they stood on opening the page, then its tour
    // clears them for the run below.
    EXPECT_EQ(run("tap Panel_sousuojilu/Label_qingchujilu\n"), kept);
    // Cleared in the run before, nothing is left to list.
    EXPECT_TRUE(run("").empty());
}

}  // namespace
