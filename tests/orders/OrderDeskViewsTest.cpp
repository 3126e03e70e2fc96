/*
 * Drives the stylist's and the celebrity's order desks through canned pages of orders. A case logs
 * in, opens a desk, answers the request of the tab shown, and then taps buttons inside rows found
 * by order id. Results are read from the commands sent, the rows' places, the messages and a few
 * globals: starOrderPage keeps the celebrity desk's tab, while orderuserid and zengyantype carry
 * data to the composition screen. Because the globals and the clock outlive a case, TearDown
 * resets the tab and the clock source.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/ViewIds.h"
#include "app/ViewManger.h"
#include "orders/BackTwiceToQuit.h"
#include "orders/MingrenOrderGMView.h"
#include "orders/OrderDeskGlobals.h"
#include "orders/OrderGMView.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Director.h"
#include "platform/ui/ScrollView.h"
#include "protocol/Cmd.h"
#include "support/ScreenFixture.h"

namespace {

// One page of a desk tab with the order ids given.
std::string tabPage(int count, const std::vector<std::string>& ids) {
    // `count` is the total shown in the desk's header and need not match the rows: a page of four
    // orders can report nine.
    std::string rows;
    for (const std::string& id : ids) {
        if (!rows.empty()) rows += ",";
        // Later checks depend on these values: 20 shows as the hours left, 30 as the price, 12 as
        // the number of garments, and applyer 57 ends up in orderuserid.
        rows += R"({"orderId":")" + id +
                R"(","photo":"","nick_name":"小雅","name":"小雅","demand":"通勤","datediff1":20,)"
                R"("datediff2":40,"transactionAmount":30,"apparels":12,"applyer":57,)"
                R"("collocationImageUrl":"","createdate":"2015-06-01","date":"2015-06-02",)"
                R"("commentStatus":1})";
    }
    return R"({"responseCode":1,"responseMsg":"","count":)" + std::to_string(count) +
           R"(,"orders":[)" + rows + R"(],"gonggeList":[]})";
}

// Used to show that two quick taps send a single command.
int countOf(const std::vector<int>& commands, int command) {
    int n = 0;
    for (int sent : commands) n += sent == command ? 1 : 0;
    return n;
}

class OrderDeskViewsTest : public tvtest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        standIn({ViewId::DarenOrderInfoView, ViewId::DapeiCaoZuoView});
        logIn(58);
    }
    // The clock source set by setClock holds `this`, so it has to go before the fixture does. The
    // remembered tab would otherwise decide where the next celebrity desk opens.
    void TearDown() override {
        tv::Clock::setSource({});
        starOrderPage = 0;
        ScreenFixture::TearDown();
    }
    OrderDeskView* openDesk() {
        auto* desk = openAs<OrderDeskView>(ViewId::OrderGMView);
        EXPECT_NE(desk, nullptr);
        return desk;
    }
    // The edition, the login and the tab are all set before opening: the edition makes the shared
    // view id give the celebrity desk, and the desk picks its first tab from starOrderPage.
    MingrenOrderGMView* openCelebrityDesk(short tab) {
        useMingrenEdition();
        logIn(59);
        starOrderPage = tab;
        auto* desk = openAs<MingrenOrderGMView>(ViewId::OrderGMView);
        EXPECT_NE(desk, nullptr);
        return desk;
    }
    // A missing row gives -1, because 0 is a real place: the first row stands there once the
    // header is closed.
    static float topOf(tv::Widget* row) {
        return row && row->getLayoutParameter() ? row->getLayoutParameter()->margin().top : -1;
    }
    void setClock(int64_t ms) {
        m_now = ms;
        // The source reads m_now at each call and not a copy, so the time stays put until setClock
        // is called again.
        tv::Clock::setSource([this] { return m_now; });
    }
    int64_t m_now = 0;
};

// --- both desks

TEST_F(OrderDeskViewsTest, PagesGrowByTheTabsSizeAndRowsShownAreNotAddedAgain) {
    OrderDeskView* desk = openDesk();
    EXPECT_EQ(requestMember(Cmd::kOrderTabs, "pageNo"), "0");
    EXPECT_EQ(requestMember(Cmd::kOrderTabs, "pageSize"), "4");
    ASSERT_TRUE(answer(Cmd::kOrderTabs, tabPage(9, {"A1", "A2", "A3", "A4"})));
    EXPECT_EQ(textAt("ScrollView_center/Panel_dingdan/Label_neirong"), "你有9条待回复订单");
    tv::Widget* first = desk->desk().rowOf("A1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(textAt(first, "Label_shijian"), "剩余20小时");
    EXPECT_EQ(textAt(first, "Label_jiage"), "30元");
    EXPECT_EQ(textAt(first, "Label_jianshu"), "12件");
    // The 80 is the header's height above the first row, and each further row adds one pitch.
    EXPECT_EQ(topOf(desk->desk().rowOf("A2")), 80 + OrderDeskView::kRowPitch);

    desk->desk().list()->jumpToBottom();
    drag(tv::Vec2(360, 600), tv::Vec2(0, 100));
    EXPECT_EQ(requestMember(Cmd::kOrderTabs, "pageNo"), "2");  // 4 / 4 + 1
    // Taken after the request for the second page, so only the tab change below can raise the
    // number.
    const size_t sent = commands().size();
    // A4 is already shown and is not added again, so 4 + 2 answered rows make 5, and A5 stands at
    // index 4.
    ASSERT_TRUE(answer(Cmd::kOrderTabs, tabPage(9, {"A4", "A5"})));
    EXPECT_EQ(desk->desk().rowCount(), 5);
    EXPECT_EQ(topOf(desk->desk().rowOf("A5")), 80 + 4 * OrderDeskView::kRowPitch);

    // Closing the header moves the rows up by its height; a tab change puts it back.
    ASSERT_TRUE(tap("ScrollView_center/Panel_dingdan/Image_shanchu"));
    EXPECT_EQ(topOf(desk->desk().rowOf("A1")), 0);
    // The closed header is taken out of the list but the desk still holds it, which is why it can
    // be put back.
    EXPECT_EQ(desk->desk().header()->parent(), nullptr);
    ASSERT_TRUE(tap("Image_caidan/Label_chuanda"));
    EXPECT_GT(commands().size(), sent);
    EXPECT_NE(desk->desk().header()->parent(), nullptr);
    // The new tab has no answer yet, so the count starts from 0 and not from the 9 of the tab
    // before.
    EXPECT_EQ(textAt("ScrollView_center/Panel_dingdan/Label_neirong"), "你有0条待穿搭订单");
}

TEST_F(OrderDeskViewsTest, AcceptIsSentOnceAndMovesTheDeskToTheOutfitTab) {
    OrderDeskView* desk = openDesk();
    ASSERT_TRUE(answer(Cmd::kOrderTabs, tabPage(1, {"A1"})));
    tv::Widget* row = desk->desk().rowOf("A1");
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(tapIn(row, "Button_jieshou"));
    // The first accept has no answer yet, so this tap must not send another.
    ASSERT_TRUE(tapIn(row, "Button_jieshou"));
    EXPECT_EQ(countOf(commands(), Cmd::kOrderAction), 1);
    EXPECT_EQ(requestMember(Cmd::kOrderAction, "orderId"), "A1");
    ASSERT_TRUE(answer(Cmd::kOrderAction, R"({"responseCode":1,"responseMsg":""})"));
    // The tab changes only after the server's success, and the outfit tab then loads from its
    // first page.
    EXPECT_EQ(desk->selectedTab(), 1);
    EXPECT_EQ(requestMember(Cmd::kOrderTabs, "status"), "2");
    EXPECT_EQ(requestMember(Cmd::kOrderTabs, "pageNo"), "0");
}

TEST_F(OrderDeskViewsTest, ASubAccountWithoutTheRightSendsNothing) {
    // Set before the desk opens: a sub-account whose list of rights covers neither accepting nor
    // dressing, as both are refused below.
    DataCenter::getInstance()->m_isSelf = 0;
    DataCenter::getInstance()->m_authority = {1};
    OrderDeskView* desk = openDesk();
    ASSERT_TRUE(answer(Cmd::kOrderTabs, tabPage(1, {"A1"})));
    ASSERT_TRUE(tapIn(desk->desk().rowOf("A1"), "Button_jieshou"));
    EXPECT_EQ(messageText(), OrderDeskView::kNoRightText);
    EXPECT_EQ(countOf(commands(), Cmd::kOrderAction), 0);

    ASSERT_TRUE(tap("Image_caidan/Label_chuanda"));
    ASSERT_TRUE(answer(Cmd::kOrderTabs, tabPage(1, {"B1"})));
    // Cleared first, so the check at the end shows that the refusal came before the requester was
    // stored.
    orderuserid = 0;
    ASSERT_TRUE(tapIn(desk->desk().rowOf("B1"), "Button_chuanda"));
    EXPECT_EQ(messageText(), OrderDeskView::kNoDressRightText);
    EXPECT_EQ(currentId(), ViewId::OrderGMView);
    EXPECT_EQ(orderuserid, 0);
}

TEST_F(OrderDeskViewsTest, DressingHandsTheRequesterAndTheGiftWordsToTheComposition) {
    struct Case {
        bool celebrity;
        short giftWords;
    };
    // The gift words are numbers of phrase sets, 5 for the stylist and 4 for the celebrity. The
    // stylist comes first because opening the celebrity desk switches the edition, and nothing in
    // the loop switches it back.
    for (const Case c : {Case{false, 5}, Case{true, 4}}) {
        SCOPED_TRACE(c.celebrity ? "celebrity" : "stylist");
        OrderDeskView* desk = c.celebrity ? openCelebrityDesk(1) : openDesk();
        // The celebrity desk already opened on the outfit tab through starOrderPage, while the
        // stylist's opens on the reply tab and needs a tap.
        if (!c.celebrity) {
            ASSERT_TRUE(tap("Image_caidan/Label_chuanda"));
        }
        ASSERT_TRUE(answer(Cmd::kOrderTabs, tabPage(1, {"B1"})));
        ASSERT_TRUE(tapIn(desk->desk().rowOf("B1"), "Button_chuanda"));
        EXPECT_EQ(currentId(), ViewId::DapeiCaoZuoView);
        EXPECT_EQ(ViewManger::getInstance()->getValue(ViewId::DapeiCaoZuoView).asString(), "B1");
        EXPECT_EQ(orderuserid, 57);
        EXPECT_EQ(zengyantype, c.giftWords);
        // Closed before the next pass, so that its check of the current screen cannot be met by
        // the one left from this pass.
        close(ViewId::DapeiCaoZuoView);
    }
}

// --- the celebrity desk

TEST_F(OrderDeskViewsTest, TheCelebrityDeskComesBackOnItsLastTabWithTwoCertificationsAPage) {
    MingrenOrderGMView* desk = openCelebrityDesk(MingrenOrderGMView::kCertificationTab);
    EXPECT_EQ(desk->selectedTab(), MingrenOrderGMView::kCertificationTab);
    EXPECT_EQ(requestMember(Cmd::kOrderTabs, "status"), "3");
    EXPECT_EQ(requestMember(Cmd::kOrderTabs, "pageSize"), "2");
    EXPECT_FALSE(widgetAt("Panel_daohang/Btn_back")->isVisible());
    EXPECT_NE(ViewManger::getInstance()->getMenu(ViewId::BottomNavView), nullptr);
    ASSERT_TRUE(tap("Panel_caidan/Label_4"));
    // The tab is remembered as soon as it is chosen, which lets a later desk come back to it.
    EXPECT_EQ(starOrderPage, 3);
    // The status sent is not simply the tab's index plus one: this tab has index 3 and asks for
    // status 7.
    EXPECT_EQ(requestMember(Cmd::kOrderTabs, "status"), "7");
    EXPECT_EQ(requestMember(Cmd::kOrderTabs, "pageSize"), "4");
    const size_t sent = commands().size();
    ASSERT_TRUE(tap("Panel_caidan/Label_4"));  // the tab shown: no reload
    EXPECT_EQ(commands().size(), sent);
}

TEST_F(OrderDeskViewsTest, PassIsSentOnceAndFailAsksForAReason) {
    MingrenOrderGMView* desk = openCelebrityDesk(MingrenOrderGMView::kCertificationTab);
    ASSERT_TRUE(answer(Cmd::kOrderTabs, tabPage(2, {"C1", "C2"})));
    tv::Widget* row = desk->desk().rowOf("C1");
    ASSERT_NE(row, nullptr);
    // Certification rows have a pitch of their own, so the ordinary row pitch does not hold on
    // this tab.
    EXPECT_EQ(topOf(desk->desk().rowOf("C2")), 80 + MingrenOrderGMView::kCertificationPitch);
    ASSERT_TRUE(tapIn(row, "Button_28_0_2"));
    ASSERT_TRUE(tapIn(row, "Button_28_0_2"));
    EXPECT_EQ(countOf(commands(), Cmd::kOrderAction), 1);
    ASSERT_TRUE(answer(Cmd::kOrderAction, R"({"responseCode":1,"responseMsg":""})"));
    EXPECT_EQ(requestMember(Cmd::kOrderTabs, "pageNo"), "0");  // the tab reloads

    ASSERT_TRUE(answer(Cmd::kOrderTabs, tabPage(1, {"C2"})));
    // The row is looked up again after the reload, not kept from the page before.
    ASSERT_TRUE(tapIn(desk->desk().rowOf("C2"), "Button_28_0_1"));
    EXPECT_TRUE(desk->rejectPanel()->isVisible());
    EXPECT_EQ(desk->rejectMode(), OrderDeskView::kFailCertification);
    // The bottom menu is gone while the reject panel is open and has to return with its closing.
    EXPECT_EQ(ViewManger::getInstance()->getMenu(ViewId::BottomNavView), nullptr);
    pressBack();
    EXPECT_FALSE(desk->rejectPanel()->isVisible());
    EXPECT_NE(ViewManger::getInstance()->getMenu(ViewId::BottomNavView), nullptr);
    // The back press was used up by the panel, so it did not also step to the tab before.
    EXPECT_EQ(desk->selectedTab(), MingrenOrderGMView::kCertificationTab);
}

TEST_F(OrderDeskViewsTest, TheReplyTabLeavesAnOpenRejectPanelOpenAnyOtherClosesIt) {
    MingrenOrderGMView* desk = openCelebrityDesk(0);
    ASSERT_TRUE(answer(Cmd::kOrderTabs, tabPage(1, {"A1"})));
    ASSERT_TRUE(tapIn(desk->desk().rowOf("A1"), "Button_jujue"));
    EXPECT_EQ(desk->rejectMode(), OrderDeskView::kRejectOrder);
    // The handler is called directly, so the result does not depend on whether the open panel lets
    // touches through to the tabs.
    desk->onSlectItem(0);
    EXPECT_TRUE(desk->rejectPanel()->isVisible());
    desk->onSlectItem(1);
    EXPECT_FALSE(desk->rejectPanel()->isVisible());
}

// Back steps through the tabs to the first; there two presses within 8 s end the app, also
// when the millisecond clock wraps between them.
TEST_F(OrderDeskViewsTest, BackStepsToTheFirstTabThenTwoPressesWithinEightSecondsQuit) {
    // This is 4096 ms before a 32-bit reading wraps to 0, so the wrap falls between the first and
    // the second press on the first tab.
    setClock(0xFFFFF000LL);
    MingrenOrderGMView* desk = openCelebrityDesk(2);
    // The waiting indicator of a tab's request takes the back key until the answer.
    const auto back = [this] {
        // The result is dropped on purpose: a press that only shows the message loads no tab, so
        // the next call may find no request to answer.
        answer(Cmd::kOrderTabs, tabPage(0, {}));
        step();
        pressBack();
    };
    back();
    EXPECT_EQ(desk->selectedTab(), 1);
    back();
    EXPECT_EQ(desk->selectedTab(), 0);
    EXPECT_EQ(requestMember(Cmd::kOrderTabs, "status"), "1");
    back();
    EXPECT_EQ(messageText(), BackTwiceToQuit::kMessage);
    EXPECT_FALSE(tv::Director::getInstance()->isEndRequested());
    // The 32-bit reading is now 8001 - 4096 = 3905, smaller than the one before. Only a difference
    // that allows for the wrap gives 8001 and finds the press too late; a plain one would be
    // negative.
    setClock(0xFFFFF000LL + 8001);  // too late: the message again, and the wait starts anew
    back();
    EXPECT_FALSE(tv::Director::getInstance()->isEndRequested());
    // Exactly 8000 ms after the second press, which shows that the limit itself still counts as in
    // time and that the wait restarted there.
    setClock(0xFFFFF000LL + 8001 + 8000);  // past the wrap of the 32-bit reading
    back();
    EXPECT_TRUE(tv::Director::getInstance()->isEndRequested());
}

}  // namespace
