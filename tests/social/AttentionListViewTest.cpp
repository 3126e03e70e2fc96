/*
 * Drives the follow lists, one's own and another user's, through real views with prepared server
 * answers. A test opens a view, reads the request it sent, answers it with a page built here, and
 * checks the rows, the next request or the view that a press opens. One's own list asks at once
 * when somebody is logged in, while another user's list first waits for the privacy answer. The
 * edition and the login are shared state that the views consult, so they are set before a view is
 * opened. The last test replaces the prepared answers with the demo server.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PeopleScreenFixture.h"
#include "app/AppConfig.h"
#include "app/ListMenuExt.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "protocol/Cmd.h"
#include "social/HisAttentionListView.h"
#include "social/HisInfo.h"
#include "social/MyAttentionListView.h"

namespace tvtest {
namespace {

constexpr int kViewer = 57;

// The fields of a followed person that vary between tests; page() fills in the others with fixed
// values.
struct Row {
    int id;
    int role = 2;
    // Eight characters, two more than the six one's own list shows before it shortens the text.
    std::string style = "韩系通勤简约街头";
};

// Builds a successful answer. The type is echoed because the view compares it with the list in
// force and drops an answer that does not match.
std::string page(int type, const std::vector<Row>& rows) {
    std::string list;
    for (const Row& row : rows)
        list += std::string(list.empty() ? "" : ",") + R"({"id":)" + std::to_string(row.id) +
                R"(,"NAME":"关注)" + std::to_string(row.id) +
                R"(","price":25.5,"fansCount":9,"buyCount":3,"photo":"http://img.test/a.png",)"
                R"("user_role":)" +
                std::to_string(row.role) + R"(,"slogan":"口号","score":4.25,"majorStyle":")" +
                row.style + R"("})";
    return PeopleScreenFixture::success(R"("type":)" + std::to_string(type) +
                                        R"(,"ordersIndexDataByDesc":[)" + list + "]");
}

// Ids run from from to from + count - 1, so numbered(21, 3) gives 21, 22 and 23. Consecutive calls
// make pages without overlap.
std::vector<Row> numbered(int from, int count, int role = 2) {
    std::vector<Row> rows;
    for (int id = from; id < from + count; ++id) rows.push_back({id, role});
    return rows;
}

class AttentionListViewTest : public PeopleScreenFixture {
protected:
    MyAttentionListView* openMine() {
        return openAs<MyAttentionListView>(ViewId::MyAttentionListView);
    }
    // The view gets the bare address of owner, so the caller keeps the object alive while the view
    // may use it. The waiting tip is hidden after the step so that it does not stay over the view.
    // The result is null if another view is on top.
    HisAttentionListView* openHis(HisInfo* owner) {
        ViewManger::getInstance()->showView(ViewId::HisAttentionListView,
                                            static_cast<void*>(owner));
        step();
        TipsManager::getInstance()->hideWaiting();
        return dynamic_cast<HisAttentionListView*>(current());
    }
    // Gives type, start and number of the latest follow request as one string: "2 0 10" asks for
    // ten rows of type 2 from the beginning.
    std::string lastAsk() {
        return requestMember(Cmd::kFollows, "type") + " " + requestMember(Cmd::kFollows, "start") +
               " " + requestMember(Cmd::kFollows, "Num");
    }
};

TEST_F(AttentionListViewTest, OnesOwnListPagesByTenUntilAShortPage) {
    logIn(kViewer);
    MyAttentionListView* list = openMine();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(requestMember(Cmd::kFollows, "userId"), "57");
    // 23 followed: from 0, 10, 20, then once more from 23, which brings nothing.
    std::vector<std::string> starts = {requestMember(Cmd::kFollows, "start")};
    // Each turn answers the pending request and then scrolls to the bottom to cause the next one.
    // The rows held afterwards are 10, 20 and 23, and these are the starts expected.
    for (const auto& [from, count] : std::vector<std::pair<int, int>>{{1, 10}, {11, 10}, {21, 3}}) {
        ASSERT_TRUE(answer(Cmd::kFollows, page(1, numbered(from, count))));
        scrollToBottom(list->scrollView());
        starts.push_back(requestMember(Cmd::kFollows, "start"));
    }
    // The page of three did not end the paging; this empty one does, so the next scroll must leave
    // the request count as it is.
    ASSERT_TRUE(answer(Cmd::kFollows, page(1, {})));
    const int asked = requestCount(Cmd::kFollows);
    scrollToBottom(list->scrollView());
    EXPECT_EQ(requestCount(Cmd::kFollows), asked);
    EXPECT_EQ(starts, (std::vector<std::string>{"0", "10", "20", "23"}));
    EXPECT_EQ(list->rowCount(), 23);
    const float height = list->rowOf(1)->contentSize().height;
    // Rows are stacked without gaps: row 23 has 22 rows above it, and the inner container is
    // exactly 23 rows high.
    EXPECT_FLOAT_EQ(list->rowOf(23)->getLayoutParameter()->margin().top, 22 * height);
    EXPECT_FLOAT_EQ(list->scrollView()->getInnerContainerSize().height, 23 * height);

    // A repeated page adds nothing; a row opens the celebrity.
    ASSERT_TRUE(answer(Cmd::kFollows, page(1, numbered(1, 3))));
    EXPECT_EQ(list->rowCount(), 23);
    EXPECT_EQ(textAt(list->rowOf(2), "Label_jiage"), "25.50");
    // The list is still scrolled to the bottom, so row 2 has to come back into view before it is
    // pressed.
    list->scrollView()->jumpToTop();
    ASSERT_TRUE(press(list->rowOf(2)));
    ASSERT_EQ(currentId(), ViewId::ChuanDaView);
    // The opened view receives the row's id as its value.
    EXPECT_EQ(current()->value().asInt(), 2);
}

TEST_F(AttentionListViewTest, TabsSwitchTheListAndDropTheOtherTypesAnswers) {
    logIn(kViewer);
    MyAttentionListView* list = openMine();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(lastAsk(), "1 0 10");
    ASSERT_TRUE(press("Panel_caidan/Label_13_0"));
    EXPECT_EQ(lastAsk(), "2 0 10");
    auto* celebrities = dynamic_cast<tv::Text*>(widgetAt("Panel_caidan/Label_13"));
    auto* stylists = dynamic_cast<tv::Text*>(widgetAt("Panel_caidan/Label_13_0"));
    EXPECT_EQ(stylists->textColor(), MyAttentionListView::kSelectedColor);
    EXPECT_EQ(celebrities->textColor(), MyAttentionListView::kNormalColor);
    // The line under the tabs moves by its own width, from lineX() to the second tab.
    EXPECT_FLOAT_EQ(list->underline()->position().x,
                    list->lineX() + list->underline()->contentSize().width);
    const int asked = requestCount(Cmd::kFollows);
    ASSERT_TRUE(press("Panel_caidan/Label_13_0"));
    EXPECT_EQ(requestCount(Cmd::kFollows), asked) << "the tab in force asks nothing";

    // Type 1 was asked for before the switch. Were its rows accepted now, they would stand under
    // the tab for type 2.
    ASSERT_TRUE(answer(Cmd::kFollows, page(1, numbered(1, 2))));
    EXPECT_EQ(list->rowCount(), 0) << "an answer for the celebrities comes too late";
    // Row 5 has eight characters and is cut to six plus dots; row 6 has exactly six and stays
    // whole, which fixes the limit.
    ASSERT_TRUE(
        answer(Cmd::kFollows, page(2, {{5, 1, "韩系通勤简约街头"}, {6, 1, "韩系通勤简约"}})));
    EXPECT_EQ(textAt(list->rowOf(5), "Label_fenggelei"), "韩系通勤简约...");
    EXPECT_EQ(textAt(list->rowOf(6), "Label_fenggelei"), "韩系通勤简约");
    EXPECT_EQ(textAt(list->rowOf(5), "Label_pingfenshu"), "4.25");
    ASSERT_TRUE(press(list->rowOf(5)));
    ASSERT_EQ(currentId(), ViewId::DarenConceptStoreView);
    EXPECT_EQ(current()->value().asInt(), 5);
}

TEST_F(AttentionListViewTest, NobodyLoggedInGetsNoList) {
    // The view itself still opens; without a login there is just no user to ask for.
    ASSERT_NE(openMine(), nullptr);
    EXPECT_EQ(requestCount(Cmd::kFollows), 0);
}

TEST_F(AttentionListViewTest, AnotherUsersListWaitsForHisPrivacyAnswer) {
    logIn(kViewer);
    // Lives until the end of the test, since openHis() passes its address on and is called twice
    // with it.
    HisInfo owner{3001, "安若", "http://img.test/a.png"};
    HisAttentionListView* list = openHis(&owner);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(requestMember(Cmd::kOwnerPrivacy, "ownerId"), "3001");
    EXPECT_EQ(requestMember(Cmd::kOwnerPrivacy, "type"), "4");
    EXPECT_EQ(textAt("Panel_center/Label_name"), "安若");
    EXPECT_FALSE(list->scrollView()->isVisible());
    EXPECT_FALSE(widgetAt("Panel_shaixuan")->isVisible());
    // With fit 0 the list stays hidden and no follow request goes out; the panel in the centre is
    // visible instead.
    ASSERT_TRUE(answer(Cmd::kOwnerPrivacy, success(R"("fit":0)")));
    EXPECT_FALSE(list->scrollView()->isVisible());
    EXPECT_TRUE(widgetAt("Panel_center")->isVisible());
    EXPECT_EQ(requestCount(Cmd::kFollows), 0);

    // Allowed: the list, everybody first; the filter switches the type once.
    list = openHis(&owner);
    ASSERT_TRUE(answer(Cmd::kOwnerPrivacy, success(R"("fit":1)")));
    EXPECT_TRUE(list->scrollView()->isVisible());
    EXPECT_EQ(lastAsk(), "0 0 10");
    EXPECT_EQ(requestMember(Cmd::kFollows, "userId"), "3001");
    ASSERT_TRUE(answer(Cmd::kFollows, page(0, {{5, 1, "韩系通勤简约街头"}})));
    EXPECT_EQ(textAt(list->rowOf(5), "Label_fenggelei"), "韩系通勤简约街头") << "shown whole";
    ListMenuExt* filter = list->filterMenu();
    // Each choice takes two presses, one on the menu's target and one on a cell. Cell 0 is the
    // type already in force, and cell 2 asks for type 2.
    ASSERT_TRUE(press(filter->target()));
    ASSERT_TRUE(press(filter->cells()[0]));
    EXPECT_EQ(requestCount(Cmd::kFollows), 1) << "the type in force asks nothing";
    ASSERT_TRUE(press(filter->target()));
    ASSERT_TRUE(press(filter->cells()[2]));
    EXPECT_EQ(lastAsk(), "2 0 10");
    EXPECT_EQ(textAt("Panel_shaixuan/Label_shaixuan"), "筛选") << "the label keeps its text";
    // The old row is gone as soon as the type changes, before the new answer arrives.
    EXPECT_EQ(list->rowCount(), 0);
}

TEST_F(AttentionListViewTest, AListRebuiltFromTheHistoryShowsTheLastOwner) {
    logIn(kViewer);
    HisInfo owner{3002, "白桃", ""};
    ASSERT_NE(openHis(&owner), nullptr);
    ASSERT_NE(openMine(), nullptr);
    // Going back builds the view again without a new HisInfo from the test, so the owner's id and
    // name must come from what was kept of the last one.
    pressBack();
    auto* rebuilt = dynamic_cast<HisAttentionListView*>(current());
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->ownerId(), 3002);
    EXPECT_EQ(textAt("Panel_center/Label_name"), "白桃");
    EXPECT_EQ(requestMember(Cmd::kOwnerPrivacy, "ownerId"), "3002");
}

TEST_F(AttentionListViewTest, TheOwnerAndTheCelebrityEditionDoNotAskThemselves) {
    // The viewer and the owner are the same person here, so the button for asking the owner must
    // be hidden.
    HisInfo owner{kViewer, "小雅", ""};
    logIn(kViewer);
    ASSERT_NE(openHis(&owner), nullptr);
    EXPECT_FALSE(widgetAt("Panel_center/Btn_dapei")->isVisible());
    close(ViewId::HisAttentionListView);
    // The edition is changed while the view is closed, so the next opening is the one that reads
    // it. The viewer stays the same, which leaves the edition as the sole reason for the hidden
    // button.
    APP_DEFINE = kMingrenAppDef;
    HisInfo other{3001, "安若", ""};
    ASSERT_NE(openHis(&other), nullptr);
    EXPECT_FALSE(widgetAt("Panel_center/Btn_dapei")->isVisible());
    close(ViewId::HisAttentionListView);
    APP_DEFINE = kUserAppDef;
    ASSERT_NE(openHis(&other), nullptr);
    ASSERT_TRUE(press("Panel_center/Btn_dapei"));
    ASSERT_EQ(currentId(), ViewId::DapeiTableView);
    EXPECT_EQ(current()->value().asInt(), 3001);
}

TEST_F(AttentionListViewTest, OverLoopbackAPrivateFollowListStaysClosed) {
    useDemoServer();
    logIn(kViewer);
    HisInfo secretive{3007, "韩梅", ""};
    HisAttentionListView* list = openHis(&secretive);
    ASSERT_NE(list, nullptr);
    settle();
    EXPECT_FALSE(list->scrollView()->isVisible());
    // Looks at what reached the server: the list is not just hidden, it was not requested.
    EXPECT_TRUE(received(Cmd::kFollows).empty());
    close(ViewId::HisAttentionListView);
    HisInfo open{3001, "安若", ""};
    // The old pointer belonged to the view just closed, so list is assigned again before it is
    // used.
    list = openHis(&open);
    settle();
    EXPECT_TRUE(list->scrollView()->isVisible());
    EXPECT_EQ(list->rowCount(), 4);
    EXPECT_NE(list->rowOf(58), nullptr);
}

}  // namespace
}  // namespace tvtest
