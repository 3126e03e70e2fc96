#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesktopEngineReset.h"
#include "app/AppConfig.h"
#include "app/ViewManger.h"
#include "desktop/DesktopApp.h"
#include "desktop/SubsystemViews.h"
#include "desktop/TourParser.h"
#include "desktop/TourPlayer.h"
#include "desktop/WidgetPathFinder.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "protocol/ProtocolConfig.h"
#include "social/SearchPageView.h"
#include "support/EngineTempDir.h"

namespace {

constexpr const char* kHistoryList = "Panel_sousuojilu/ScrollView_18";

// The search history of the whole program, kept in its writable directory from one run to the
// next.
class SearchHistoryRestartTest : public testing::Test {
protected:
    void SetUp() override {
        m_savedPaths = tv::FileUtils::getInstance()->searchPaths();
        tv::KeyValueStore::destroyInstance();
        m_settings.writableDir = m_dir.path() + "data";
        m_settings.outputDir = m_dir.path() + "out";
    }

    void TearDown() override {
        desktoptest::resetEngineAfterProgram();
        tv::FileUtils::getInstance()->setSearchPaths(m_savedPaths);
        resetAppConfig();
        resetProtocolConfig();
    }

    // One run of the program: past the splash to the search page, whose shown history rows it
    // hands back, then `tour` on that page.
    std::vector<std::string> run(const std::string& tour) {
        std::vector<std::string> shown;
        {
            DesktopApp app(m_settings, subsystemViews());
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
                ADD_FAILURE() << "no " << kHistoryList;
                return shown;
            }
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
            if (!child->isVisible()) continue;
            if (child->name() == "Panel_1") {
                if (auto* text = dynamic_cast<tv::Text*>(child->getChildByName("Label_name")))
                    names.push_back(text->getString());
                continue;
            }
            collectShownNames(child, names);
        }
    }

    tvtest::EngineTempDir m_dir;
    DesktopSettings m_settings;
    std::vector<std::string> m_savedPaths;
};

TEST_F(SearchHistoryRestartTest, TheHitsShownAreListedAgainAfterARestartUntilCleared) {
    EXPECT_TRUE(run("").empty());
    // A celebrity by its name, then users by theirs as the text changes.
    run("tap Image_sousuolan/TextField_sousuo\ntype 林青青\nwait 1\n"
        "tap Label_yonghu\ntap Image_sousuolan/TextField_sousuo\n"
        "key backspace\nwait 0.5\nkey backspace\nkey backspace\ntype 小\nwait 1\n");
    // A new run reads the store back: the newest first, each name once.
    const std::vector<std::string> kept = {"小鹿", "小雅", "林青", "林青青"};
    EXPECT_EQ(run("tap Panel_sousuojilu/Label_qingchujilu\n"), kept);
    // Cleared in the run before, nothing is left to list.
    EXPECT_TRUE(run("").empty());
}

}  // namespace
