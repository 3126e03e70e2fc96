/*
 * Checks how view ids become views and how the view manager moves between them. The static table
 * gives each id a class name per edition, and the factory builds the class once a creator is
 * registered for that name. Screens replace one another on the main layer and leave their ids in a
 * history, while values passed at opening are remembered per id so that going back can rebuild a
 * screen with them. Panels and the menu bar have layers of their own and stay when the screen
 * changes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AppTestViews.h"
#include "app/AppConfig.h"
#include "app/LayerManger.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "app/ViewTable.h"
#include "platform/engine/Layer.h"
#include "platform/ui/Text.h"
#include "support/AppTestFixture.h"
#include "support/LogCapture.h"

namespace {

class ViewMangerTest : public tvtest::AppTestFixture {
protected:
    void SetUp() override {
        tvtest::AppTestFixture::SetUp();
        apptest::journal().clear();
        // An id the tests want to show has to be listed here. Tests that need a special class
        // clear the factory and register their own.
        apptest::registerViews({1, 3, 5, 6, 7, 20, 35, 78, 83, 85, 91, 104, 108});
    }
    ViewManger* views() { return ViewManger::getInstance(); }
    tv::Layer* layer(const char* name) { return LayerManger::getInstance()->getLayer(name); }
    // The ids of the views on a layer, bottom to top.
    std::vector<int> idsOn(const char* name) {
        std::vector<int> ids;
        for (tv::Node* child : layer(name)->children())
            if (auto* view = dynamic_cast<ViewBase*>(child)) ids.push_back(view->viewId());
        return ids;
    }
};

// --- the view-id table

struct TableRow {
    int id;
    const char* userClass;
    const char* mingrenClass;
    ViewKind kind;
};

// A plain TEST is enough, because only the static table is read and no running app is needed.
TEST(ViewTableTest, KnowsEveryIdButFifteen) {
    std::set<int> ids;
    for (const ViewTableEntry& entry : ViewTable::entries()) {
        // insert() reports false in second when the id is already in the set, which exposes a
        // duplicate.
        EXPECT_TRUE(ids.insert(entry.id).second) << "twice: " << entry.id;
        EXPECT_GE(entry.subsystem, 1);
        EXPECT_LE(entry.subsystem, 7);
    }
    // Both sides are booleans. For 15 the table has no entry and id != 15 is false, so they agree;
    // for other ids both must be true.
    for (int id = ViewTable::kFirstId; id <= ViewTable::kLastId; ++id)
        EXPECT_EQ(ids.count(id) == 1, id != 15) << id;
    for (int id : {0, 15, 114, -3}) EXPECT_EQ(ViewTable::find(id), nullptr) << id;

    // The two names differ for 1, 6, 85 and 91; the other rows use one class in both editions.
    const std::vector<TableRow> rows = {
        {1, "LoginView", "LoginMingrenView", ViewKind::Screen},
        {2, "WelcomeView", "WelcomeView", ViewKind::Screen},
        {6, "BottomNavView", "BottomNavMingrenView", ViewKind::Menu},
        {35, "YiGuiView", "YiGuiView", ViewKind::Screen},
        {78, "TxtInputView", "TxtInputView", ViewKind::Panel},
        {83, "SubAccountGMView", "SubAccountGMView", ViewKind::Screen},
        {85, "SubAccountTableView", "MingrenSubAccountView", ViewKind::Screen},
        {91, "OrderGMView", "MingrenOrderGMView", ViewKind::Screen},
        {108, "JuJueListView", "JuJueListView", ViewKind::Panel},
        {112, "FangdaYiFuView", "FangdaYiFuView", ViewKind::Panel},
        {113, "SongHuaListView", "SongHuaListView", ViewKind::Screen},
    };
    for (const TableRow& row : rows) {
        // Stops the test before the kind is read through a null pointer.
        ASSERT_NE(ViewTable::find(row.id), nullptr) << row.id;
        EXPECT_EQ(ViewTable::className(row.id, false), row.userClass);
        EXPECT_EQ(ViewTable::className(row.id, true), row.mingrenClass);
        EXPECT_EQ(ViewTable::find(row.id)->kind, row.kind) << row.id;
    }
}

TEST_F(ViewMangerTest, FactoryBuildsTheEditionsClassOnceItIsRegistered) {
    ViewBase* user = views()->getView(91);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->viewId(), 91);

    // Only the celebrity class of 85 has a creator.
    views()->factory().clear();
    // Registration goes by class name, so the celebrity class can be registered while the user
    // edition is active. Id 85 still builds nothing then, because that edition looks for
    // SubAccountTableView.
    ASSERT_TRUE(
        views()->registerCreator(ViewTable::className(ViewId::SubAccountTableView, true),
                                 [](int id) -> ViewBase* { return new apptest::ProbeView(id); }));
    tvtest::expectLog("view 85 (SubAccountTableView) is not available");
    EXPECT_EQ(views()->getView(85), nullptr);
    // The edition is read when a view is built, so the same id works after this switch without a
    // new registration.
    APP_DEFINE = kMingrenAppDef;
    EXPECT_NE(views()->getView(85), nullptr);

    for (int id : {15, 0, 114}) EXPECT_EQ(views()->getView(id), nullptr) << id;
    // A class name that is not in the table is refused, since no id could ever ask for it.
    tvtest::expectLog("no view id builds class \"NoSuchView\"");
    EXPECT_FALSE(views()->registerCreator(
        "NoSuchView", [](int id) -> ViewBase* { return new apptest::ProbeView(id); }));
}

TEST_F(ViewMangerTest, ShowingTheCurrentIdAgainChangesNothing) {
    ViewBase* five = views()->showView(5);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(views()->showView(5), five);
    // The value 7 is dropped: it neither reaches the open view nor is remembered for later.
    EXPECT_EQ(views()->showView(5, tv::Value(7)), five);
    EXPECT_TRUE(five->value().isNull());
    EXPECT_FALSE(views()->hasValue(5));
    EXPECT_TRUE(views()->history().empty());
    EXPECT_EQ(idsOn(LayerManger::kMain), std::vector<int>{5});
}

TEST_F(ViewMangerTest, HistoryRemembersValuesForGoingBack) {
    // The history takes the id of the screen being left: empty after 3, {3} after 35 and {3, 35}
    // after 104. The current id is not part of it.
    views()->showView(3, tv::Value(10));
    views()->showView(35);
    ViewBase* pay = views()->showView(104, tv::Value("order-17"));
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->value().asString(), "order-17");
    EXPECT_EQ(views()->history(), (std::vector<int>{3, 35}));

    views()->popCurrView();
    ViewBase* wardrobe = views()->getCurrView();
    ASSERT_NE(wardrobe, nullptr);
    EXPECT_EQ(wardrobe->viewId(), 35);
    // 35 was opened without a value, so going back must not hand it the "order-17" that belonged
    // to 104.
    EXPECT_TRUE(wardrobe->value().isNull());
    EXPECT_EQ(views()->history(), std::vector<int>{3});

    views()->popCurrView();
    ViewBase* home = views()->getCurrView();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->viewId(), 3);
    // The 10 comes from the remembered values, which are kept per id and apart from the history.
    EXPECT_EQ(home->value().asInt(), 10);
    EXPECT_TRUE(views()->history().empty());
    // Going back reads the value without using it up; getValue() is what takes it out.
    EXPECT_TRUE(views()->hasValue(3));
    EXPECT_EQ(idsOn(LayerManger::kMain), std::vector<int>{3});

    // Going back with an empty history only removes the screen.
    views()->popCurrView();
    EXPECT_EQ(views()->getCurrView(), nullptr);
    EXPECT_EQ(views()->getCurrViewId(), 0);
    EXPECT_TRUE(idsOn(LayerManger::kMain).empty());
}

TEST_F(ViewMangerTest, VectorsAreRememberedAndPlainOrPointerOpeningsKeepThem) {
    views()->showView(20, tv::ValueVector{tv::Value(1), tv::Value("two")});
    views()->showView(3);
    int marker = 0;
    // The pointer reaches this one view only. Remembering it could leave a dangling address by the
    // time the screen is rebuilt.
    views()->showView(20, &marker);  // not remembered, and 20's vector stays
    EXPECT_EQ(views()->getCurrView()->data(), &marker);
    views()->showView(5);
    // The history was {20, 3, 20}, so this takes the last 20 and rebuilds it with its vector and
    // without the pointer.
    views()->popCurrView();
    ViewBase* rebuilt = views()->getCurrView();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->viewId(), 20);
    EXPECT_EQ(rebuilt->data(), nullptr);
    EXPECT_EQ(rebuilt->valueList(), (tv::ValueVector{tv::Value(1), tv::Value("two")}));
    EXPECT_EQ(views()->history(), (std::vector<int>{20, 3}));

    // With both remembered, the value wins.
    views()->showView(5);
    views()->showView(20, tv::Value(99));
    views()->showView(3);
    // The rebuilt view gets the value 99 only. The vector is not handed over but stays remembered,
    // as the last check shows.
    views()->popCurrView();
    EXPECT_EQ(views()->getCurrView()->value().asInt(), 99);
    EXPECT_TRUE(views()->getCurrView()->valueList().empty());
    EXPECT_TRUE(views()->hasValueList(20));
}

TEST_F(ViewMangerTest, RemovedScreensDieOneFrameLater) {
    ViewBase* first = views()->showView(3);
    watch(first);
    step();
    views()->showView(5);
    // The old screen leaves the scene at once, but its memory lasts until the next frame, so a
    // handler of that screen can open another one and still run to its end.
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(isAlive(first));
    step();
    EXPECT_FALSE(isAlive(first));
}

TEST_F(ViewMangerTest, RemoveFromHistoryErasesTheOldestOccurrence) {
    views()->showView(3);
    views()->showView(5);
    views()->showView(3);
    views()->showView(20);
    EXPECT_EQ(views()->history(), (std::vector<int>{3, 5, 3}));
    // 20 is the current screen and not yet in the history, so nothing changes.
    views()->removeFromHistory(20);
    EXPECT_EQ(views()->history(), (std::vector<int>{3, 5, 3}));
    // Of the two 3s the front one goes: {3, 5, 3} becomes {5, 3}.
    views()->removeFromHistory(3);
    EXPECT_EQ(views()->history(), (std::vector<int>{5, 3}));
    views()->clearHistory();
    EXPECT_TRUE(views()->history().empty());
}

TEST_F(ViewMangerTest, ComingSoonScreenOnlyShowsTheMessage) {
    ViewBase* five = views()->showView(5);
    views()->showView(3);
    // The result is not null although the screen did not change, so callers cannot take a non-null
    // result as proof that 83 is showing.
    ASSERT_NE(views()->showView(83), nullptr);
    EXPECT_EQ(views()->getCurrViewId(), 3);
    EXPECT_EQ(views()->history(), std::vector<int>{5});
    ASSERT_NE(TipsManager::getInstance()->messageText(), nullptr);
    EXPECT_EQ(TipsManager::getInstance()->messageText()->getString(),
              "全新功能即将上线，稍后再约。");
    EXPECT_NE(five, nullptr);
}

TEST_F(ViewMangerTest, UserEditionHandsViewOneToTheHostLogin) {
    ViewBase* home = views()->showView(3);
    // Without a value, view 1 is not built: the host gets a login request, and the current screen
    // is returned and stays.
    EXPECT_EQ(views()->showView(1), home);
    EXPECT_EQ(loginRequests(), 1);
    EXPECT_EQ(views()->getCurrViewId(), 3);
    EXPECT_TRUE(views()->history().empty());

    // Passing a value, even 0, goes past the host login and builds the view, so the request count
    // stays at 1.
    ViewBase* login = views()->showView(1, tv::Value(0));
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(views()->getCurrViewId(), 1);
    EXPECT_EQ(loginRequests(), 1);
}

TEST_F(ViewMangerTest, CelebrityEditionBuildsItsLogin) {
    APP_DEFINE = kMingrenAppDef;
    views()->factory().clear();
    ASSERT_TRUE(views()->registerStandIn<apptest::ProbeView>(ViewId::LoginView));
    ASSERT_NE(views()->showView(1), nullptr);
    EXPECT_EQ(views()->getCurrViewId(), 1);
    // The same plain call as in the user edition, but here the app shows its own login and the
    // host is not asked.
    EXPECT_EQ(loginRequests(), 0);
}

// No screen is left for an id that builds nothing; a blank stand-in (view id 0) still takes the
// back key, so the user is not stuck.
TEST_F(ViewMangerTest, IdThatBuildsNothingEmptiesTheScreenAndBackReturns) {
    views()->showView(3);
    EXPECT_EQ(views()->showView(15), nullptr);
    EXPECT_EQ(views()->getCurrView(), nullptr);
    EXPECT_EQ(idsOn(LayerManger::kMain), std::vector<int>{0});
    EXPECT_EQ(views()->history(), std::vector<int>{3});
    pressBack();
    EXPECT_EQ(views()->getCurrViewId(), 3);
    EXPECT_EQ(idsOn(LayerManger::kMain), std::vector<int>{3});

    views()->showView(15);
    views()->showView(15);
    EXPECT_EQ(idsOn(LayerManger::kMain), std::vector<int>{0}) << "one stand-in at most";
    // One step back must reach 3. Had the failed 15 entered the history, this would land on 15
    // again.
    views()->popCurrView();
    EXPECT_EQ(idsOn(LayerManger::kMain), std::vector<int>{3});
}

TEST_F(ViewMangerTest, PanelsAndTheBarStayWhileScreensChange) {
    ViewBase* panel = views()->showPanel(78);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(views()->showPanel(78), panel);
    // The panel is already open, so the new value is ignored. To pass another one, the panel has
    // to be hidden first, as happens further down.
    EXPECT_EQ(views()->showPanel(78, tv::Value(5)), panel);
    EXPECT_TRUE(panel->value().isNull());
    ViewBase* bar = views()->showMenu(6);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(views()->showMenu(6), bar);
    views()->showView(3);
    views()->showView(5);
    EXPECT_EQ(idsOn(LayerManger::kPanel), std::vector<int>{78});
    EXPECT_EQ(idsOn(LayerManger::kMenu), std::vector<int>{6});
    EXPECT_EQ(views()->getMenu(6), bar);

    views()->hidePanel(78);
    EXPECT_EQ(views()->getPanel(78), nullptr);
    ViewBase* again = views()->showPanel(78, tv::Value("text"));
    EXPECT_NE(again, panel);
    EXPECT_EQ(again->value().asString(), "text");
    views()->hideMenu(6);
    // Hiding a bar that is already gone does nothing.
    views()->hideMenu(6);
    EXPECT_EQ(views()->getMenu(6), nullptr);
    EXPECT_TRUE(idsOn(LayerManger::kMenu).empty());

    // A panel that took itself off its layer counts as closed.
    again->removeFromParent();
    ViewBase* third = views()->showPanel(78);
    EXPECT_NE(third, again);
    EXPECT_EQ(idsOn(LayerManger::kPanel), std::vector<int>{78});
}

TEST_F(ViewMangerTest, RememberedValuesAreTakenOutByTheGetters) {
    // Asking for an unknown id gives an empty result and must not create an entry, which the two
    // has-checks confirm.
    EXPECT_TRUE(views()->getValue(7).isNull());
    EXPECT_TRUE(views()->getValueList(7).empty());
    EXPECT_FALSE(views()->hasValue(7));
    EXPECT_FALSE(views()->hasValueList(7));
    views()->showView(7, tv::Value(3));
    views()->showView(7 + 13, tv::ValueVector{tv::Value(1)});
    // The getter hands the value over once; a second call would find nothing.
    EXPECT_EQ(views()->getValue(7).asInt(), 3);
    EXPECT_FALSE(views()->hasValue(7));
    EXPECT_EQ(views()->getValueList(20).size(), 1u);
    EXPECT_FALSE(views()->hasValueList(20));
}

// A screen type other panels call into.
class WizardView : public apptest::ProbeView {
public:
    explicit WizardView(int viewId) : ProbeView(viewId) {}
    // Exists only in this class, so reaching it proves that the typed getter returned the real
    // type.
    int paidSubId = 0;
};

TEST_F(ViewMangerTest, CurrentScreenIsCheckedByType) {
    views()->factory().clear();
    ASSERT_TRUE(views()->registerStandIn<WizardView>(ViewId::SubAccountTableView));
    ASSERT_TRUE(views()->registerStandIn<apptest::ProbeView>(ViewId::FirstPageView));
    views()->showView(85);
    ASSERT_NE(views()->getCurrViewAs<WizardView>(), nullptr);
    views()->getCurrViewAs<WizardView>()->paidSubId = 4;
    views()->showView(3);
    // The screen is now a plain ProbeView, so the typed getter gives null. Panels that call into a
    // screen have to check for this.
    EXPECT_EQ(views()->getCurrViewAs<WizardView>(), nullptr);
    EXPECT_NE(views()->getCurrViewAs<ViewBase>(), nullptr);
}

}  // namespace
