/*
 * Drives the bottom tab bar and the splash through the real view manager, with probe views
 * standing in for destinations. A bar test shows a screen, lays the bar over it, sets the current
 * tab, taps a panel, then reads the current view id, the icons or the calls the host recorded. The
 * tests share global state: the view manager, the login in DataCenter and the key-value store, and
 * APP_DEFINE, which picks the edition. That choice falls when a view is built, not when it is
 * registered, so APP_DEFINE has to be set before the bar is shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppTestViews.h"
#include "BridgeFixture.h"
#include "app/AppConfig.h"
#include "app/AppViews.h"
#include "app/BottomNavMingrenView.h"
#include "app/BottomNavView.h"
#include "app/DataCenter.h"
#include "app/ViewManger.h"
#include "app/WelcomeView.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"

namespace {

class BottomBarTest : public bridgetest::BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        // The tabs' destinations, in both editions.
        apptest::registerViews({1, 3, 20, 21, 35, 58, 91});
        registerAppViews(*ViewManger::getInstance());
        installHostLogin(*ViewManger::getInstance());
    }

    ViewManger* views() { return ViewManger::getInstance(); }
    // Both editions' bars live under the same view id, and the celebrity bar also passes this
    // cast. The result is null if the menu could not be shown or is no BottomNavView.
    BottomNavView* bar() {
        return dynamic_cast<BottomNavView*>(views()->showMenu(ViewId::BottomNavView));
    }
    // Opens a screen with the bar on its tab.
    BottomNavView* onScreen(int viewId, int tab) {
        views()->showView(viewId);
        BottomNavView* shown = bar();
        // Showing the bar over a screen does not select a tab: a new bar stays at page -1 until it
        // is told.
        if (shown) shown->setCurrPage(tab);
        return shown;
    }
    bool tapTab(BottomNavView* shown, int tab) {
        return tap(shown, "Panel_" + std::to_string(tab));
    }
    // Tab 2 is looked up as "Panel_2/Image_11". A missing widget gives "(none)", so a comparison
    // fails with a readable text instead of a null access.
    static std::string iconOf(BottomNavView* shown, int tab) {
        auto* icon = dynamic_cast<tv::ImageView*>(
            findWidget(shown->rootWidget(), "Panel_" + std::to_string(tab) + "/Image_11"));
        return icon ? icon->textureName() : "(none)";
    }
};

TEST_F(BottomBarTest, EachEditionBuildsItsOwnBarFromItsLayout) {
    BottomNavView* user = bar();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(dynamic_cast<BottomNavMingrenView*>(user), nullptr);
    EXPECT_EQ(user->layoutFile(), BottomNavView::kLayout);
    EXPECT_EQ(user->currPage(), -1);
    for (int tab = 1; tab <= 5; ++tab) EXPECT_NE(user->getTempChild(tab), nullptr) << tab;
    EXPECT_FALSE(user->isKeyboardEnabled());

    // The shown bar has to go first, so that the next bar() builds a new one under the changed
    // edition.
    views()->hideMenu(ViewId::BottomNavView);
    APP_DEFINE = kMingrenAppDef;
    auto* mingren = dynamic_cast<BottomNavMingrenView*>(bar());
    ASSERT_NE(mingren, nullptr);
    EXPECT_EQ(mingren->layoutFile(), BottomNavMingrenView::kLayout);
    for (int tab = 1; tab <= 3; ++tab) EXPECT_NE(mingren->getTempChild(tab), nullptr) << tab;
    EXPECT_EQ(mingren->getTempChild(4), nullptr);
}

TEST_F(BottomBarTest, TheCurrentTabShowsItsHighlightedIcon) {
    BottomNavView* shown = onScreen(35, 2);
    ASSERT_NE(shown, nullptr);
    // The picture numbers do not follow the tab numbers: tab 2 uses bottom5 and tab 4 uses
    // bottom3. Tabs count from 1, hence the index tab - 1.
    const std::vector<std::string> expected = {"bottom1_normal.png", "bottom5_over.png",
                                               "bottom6_normal.png", "bottom3_normal.png",
                                               "bottom111_normal.png"};
    for (int tab = 1; tab <= 5; ++tab) EXPECT_EQ(iconOf(shown, tab), expected[tab - 1]) << tab;

    // Moving on must also put the old tab's normal icon back, not just light up the new one.
    shown->setCurrPage(4);
    EXPECT_EQ(iconOf(shown, 2), "bottom5_normal.png");
    EXPECT_EQ(iconOf(shown, 4), "bottom3_over.png");
}

TEST_F(BottomBarTest, SettingTheSameTabTwiceRedrawsOnce) {
    BottomNavView* shown = onScreen(35, 2);
    ASSERT_NE(shown, nullptr);
    auto* icon = dynamic_cast<tv::ImageView*>(findWidget(shown->rootWidget(), "Panel_1/Image_11"));
    ASSERT_NE(icon, nullptr);
    // A wrong picture planted as a marker: a redraw would replace it with bottom1_normal.png. It
    // survives setCurrPage(2), because page 2 is already set, but not initPage(), which redraws
    // even when the page is unchanged.
    icon->loadTexture("bottom6_over.png");
    shown->setCurrPage(2);
    EXPECT_EQ(iconOf(shown, 1), "bottom6_over.png");
    shown->initPage();
    EXPECT_EQ(iconOf(shown, 1), "bottom1_normal.png");
}

TEST_F(BottomBarTest, ATabNeedingALoginAsksTheHostAndLeavesTheScreen) {
    for (int tab : {2, 4}) {
        BottomNavView* shown = onScreen(3, 1);
        ASSERT_NE(shown, nullptr);
        // Without this the second pass would still count the doLogin of the first and see 2.
        host().clear();
        ASSERT_TRUE(tapTab(shown, tab));
        EXPECT_EQ(host().count("doLogin"), 1) << tab;
        EXPECT_EQ(views()->getCurrViewId(), 3) << tab;
    }
}

TEST_F(BottomBarTest, TabsOpenTheirScreensOrTheHostFeatures) {
    logIn(57);
    struct Row {
        int tab;
        int screen;            // 0: the screen stays
        const char* hostCall;  // null: none
    };
    const Row rows[] = {{2, 35, nullptr},
                        {4, 20, nullptr},
                        {1, 3, nullptr},
                        {3, 0, "doShadowInstance"},
                        {5, 0, "doXuanCaiQuan"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tab);
        // Start away from the destination, or arriving there would prove nothing: the row leading
        // to screen 3 starts on 20, the others on 3.
        views()->showView(row.screen == 3 ? 20 : 3);
        BottomNavView* shown = bar();
        ASSERT_NE(shown, nullptr);
        // The tapped tab must not be the current one, since such a tap is ignored: tab 1 is tapped
        // from tab 4, the others from tab 1.
        shown->setCurrPage(row.tab == 1 ? 4 : 1);
        const int before = views()->getCurrViewId();
        host().clear();
        ASSERT_TRUE(tapTab(shown, row.tab));
        EXPECT_EQ(views()->getCurrViewId(), row.screen ? row.screen : before);
        // The total is checked besides the named call, so an extra host call fails the row too.
        EXPECT_EQ(host().calls().size(), row.hostCall ? 1u : 0u);
        if (row.hostCall) {
            EXPECT_EQ(host().count(row.hostCall), 1);
        }
    }
}

TEST_F(BottomBarTest, TappingTheCurrentTabDoesNothing) {
    logIn(57);
    // Screen 20 belongs to tab 4, yet the bar is told 1: what counts as current is the page set on
    // the bar, not the screen below it.
    BottomNavView* shown = onScreen(20, 1);
    ASSERT_NE(shown, nullptr);
    // Tab 1 would open the home page if it were not current.
    ASSERT_TRUE(tapTab(shown, 1));
    EXPECT_EQ(views()->getCurrViewId(), 20);
    EXPECT_TRUE(views()->history().empty());
    shown->setCurrPage(3);
    ASSERT_TRUE(tapTab(shown, 3));
    EXPECT_EQ(host().count("doShadowInstance"), 0);
}

TEST_F(BottomBarTest, ABarShownAgainStartsWithoutATab) {
    onScreen(35, 2);
    views()->hideMenu(ViewId::BottomNavView);
    BottomNavView* fresh = bar();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->currPage(), -1);
    EXPECT_EQ(iconOf(fresh, 2), "bottom5_normal.png");
}

class MingrenBarTest : public BottomBarTest {
protected:
    void SetUp() override {
        BottomBarTest::SetUp();
        // Switched after registration, which covers both editions, and before a test builds its
        // first bar.
        APP_DEFINE = kMingrenAppDef;
    }
};

TEST_F(MingrenBarTest, ASubAccountWithoutTheFansPermissionIsTurnedAway) {
    logIn(57);
    DataCenter* user = DataCenter::getInstance();
    // Copies the stored id 57 into m_userId; while that is zero, hasAuthority refuses everything
    // and the permission list would not be what is tested.
    user->checkLogin();
    user->m_isSelf = 0;
    // The fans tab asks for permission 7, which is not in this list. The list counts because
    // m_isSelf is 0; a main account passes without it.
    user->m_authority = {1, 8};
    BottomNavView* shown = onScreen(91, 1);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(tapTab(shown, 2));
    EXPECT_EQ(messageText(), "无此权限");
    EXPECT_EQ(views()->getCurrViewId(), 91);

    // The same bar is used again: the refused tap left tab 1 current, so tab 2 still reacts, and
    // the permissions are read at the tap.
    user->m_authority = {7};
    ASSERT_TRUE(tapTab(shown, 2));
    EXPECT_EQ(views()->getCurrViewId(), 58);
}

TEST_F(MingrenBarTest, TabsOpenOrdersAndTheCelebrityMyPage) {
    BottomNavView* shown = onScreen(58, 2);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(iconOf(shown, 2), "fensi.png");
    EXPECT_EQ(iconOf(shown, 1), "dingdan2.png");
    // No login is stored in this test, so these two tabs open without one. The bar also stays
    // usable after the screen below it has changed.
    ASSERT_TRUE(tapTab(shown, 3));
    EXPECT_EQ(views()->getCurrViewId(), 21);
    ASSERT_TRUE(tapTab(shown, 1));
    EXPECT_EQ(views()->getCurrViewId(), 91);
}

// --- the splash

class SplashTest : public BottomBarTest {};

TEST_F(SplashTest, GivesWayToTheHomePageAfterTwoSecondsAndLeavesNoHistory) {
    views()->showView(2);
    // The two steps bracket the two seconds: 1.9 is still the splash, 1.9 + 0.2 = 2.1 is past it.
    stepFor(1.9f);
    EXPECT_EQ(views()->getCurrViewId(), 2);
    stepFor(0.2f);
    EXPECT_EQ(views()->getCurrViewId(), 3);
    ASSERT_NE(views()->getCurrView(), nullptr);
    EXPECT_EQ(views()->getCurrView()->value().asInt(), 10);
    EXPECT_TRUE(views()->history().empty());
    // Reaches 4.6 seconds, beyond a second two-second period, so a timer that repeated would show
    // up here.
    stepFor(2.5f);
    EXPECT_EQ(views()->getCurrViewId(), 3);
}

TEST_F(SplashTest, TheCelebrityEditionGoesToItsLogin) {
    APP_DEFINE = kMingrenAppDef;
    views()->showView(2);
    stepFor(2.1f);
    EXPECT_EQ(views()->getCurrViewId(), 1);
    EXPECT_TRUE(views()->history().empty());
}

TEST_F(SplashTest, ShowsItsLayoutOverTheWholeWindowAndBackEndsTheApp) {
    ViewBase* splash = views()->showView(2);
    ASSERT_NE(splash, nullptr);
    // The layout hangs in the view as a plain child and not as its root widget, so getting at it
    // through rootWidget() finds nothing.
    EXPECT_EQ(splash->rootWidget(), nullptr);
    ASSERT_EQ(splash->children().size(), 1u);
    EXPECT_EQ(splash->children()[0]->name(), "Panel_shanping");

    pressBack();
    EXPECT_TRUE(tv::Director::getInstance()->isEndRequested());
    // Ending is only requested, so the splash is still the current view.
    EXPECT_EQ(views()->getCurrViewId(), 2);
}

}  // namespace
