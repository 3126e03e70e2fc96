/*
 * Scripts the account pages from outside: a test opens a view, answers the commands it sent with
 * JSON from accountAnswer, then reads widgets, the record list and the sent requests. The fixture
 * puts MyZvView on screen in the celebrity edition, and tests of the user edition overwrite
 * APP_DEFINE before opening their page. The row checks go through records(), which follows
 * whichever account page is current, while count() and page() read the traffic. The last test uses
 * the demo server on loopback instead, where settle() takes the place of hand-fed answers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccountScreenTest.h"
#include "account/DarenAccountView.h"
#include "account/TradeRecordList.h"
#include "account/UserAccountView.h"
#include "app/AppConfig.h"
#include "app/ViewManger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/Text.h"
#include "protocol/Cmd.h"
#include "tools/demo-server/DemoServer.h"

namespace tvtest {
namespace {

constexpr const char* kBalance = "ScrollView_center/Panel_center/Label_jin_e_0";

// One record of a scripted answer. Everything else in the row is derived from id, so two trades
// with the same id and fee give identical rows.
struct Trade {
    int id;
    int fee;
};

// Builds an account answer as the page receives it. sortStyle is the tab number counted from one,
// so tab index 0 is answered with 1 and index 1 with 2. The amounts go through std::to_string, so
// 50.0 is sent as 50.000000 and the page has to drop the zeros itself.
std::string accountAnswer(int sortStyle, const std::vector<Trade>& trades, double balance = 120,
                          double pledge = 0) {
    std::string rows;
    for (const Trade& trade : trades) {
        // The comma goes in front of every row but the first, so an empty list still gives a valid
        // "sortlist":[]. The day is id % 9 + 1, which stays a single digit behind the fixed 0: id
        // 42 gives 2015-06-07, order DD42.
        rows += std::string(rows.empty() ? "" : ",") + R"({"orderid":"DD)" +
                std::to_string(trade.id) + R"(","id":)" + std::to_string(trade.id) +
                R"(,"createtime":"2015-06-0)" + std::to_string(trade.id % 9 + 1) +
                R"( 10:00:00","fee":)" + std::to_string(trade.fee) + R"(,"content":"记录)" +
                std::to_string(trade.id) + R"("})";
    }
    return R"({"responseCode":1,"responseMsg":"","sortStyle":)" + std::to_string(sortStyle) +
           R"(,"balance":)" + std::to_string(balance) + R"(,"cashpledge":)" +
           std::to_string(pledge) + R"(,"sortlist":[)" + rows + "]}";
}

// Consecutive ids with a fee of ten times the id: trades(1, 5) gives ids 1 to 5 with fees 10 to
// 50.
std::vector<Trade> trades(int from, int count) {
    std::vector<Trade> list;
    for (int id = from; id < from + count; ++id) list.push_back({id, id * 10});
    return list;
}

class AccountPagesTest : public AccountScreenTest {
protected:
    void SetUp() override {
        AccountScreenTest::SetUp();
        // These views must be set up before the first open. MyZvView is opened just below, and the
        // others are destinations of which the tests check just the id.
        standIn(
            {ViewId::MyZvView, ViewId::KaiSheDianPuView, ViewId::ChongZiView, ViewId::TiXianView});
        useMingrenEdition();
        open(ViewId::MyZvView);
    }
    // Looks at the current view on each call, so the result stays right after a page has been
    // rebuilt. It is null when neither account page is current, and the tests use it unchecked, so
    // open one first.
    TradeRecordList* records() const {
        if (auto* user = dynamic_cast<UserAccountView*>(current())) return user->records();
        if (auto* daren = dynamic_cast<DarenAccountView*>(current())) return daren->records();
        return nullptr;
    }
    // Counts the sent commands equal to mainCMD, which lets a test show that a second scroll or
    // tap sent nothing more.
    int count(int mainCMD) const {
        int sentCount = 0;
        for (int command : commands()) sentCount += command == mainCMD ? 1 : 0;
        return sentCount;
    }
    // Joins the paging members of the request as sortStyle/startNum/num: "1/5/10" asks the first
    // tab for ten rows starting at row 5.
    std::string page(int mainCMD = Cmd::kAccount) const {
        return requestMember(mainCMD, "sortStyle") + "/" + requestMember(mainCMD, "startNum") +
               "/" + requestMember(mainCMD, "num");
    }
    // The jump comes first so that the drag begins with the list already at its end, however many
    // rows it holds.
    void scrollToBottom() {
        records()->list()->jumpToBottom();
        drag(tv::Vec2(360, 400), tv::Vec2(0, 100));
    }
};

// --- rows and paging

TEST_F(AccountPagesTest, PagesAskForFiveRowsThenTenAtTheBottomOneAtATime) {
    open(ViewId::UserAccountView, tv::Value(3));
    EXPECT_EQ(page(), "1/0/5");
    ASSERT_TRUE(answer(Cmd::kAccount, accountAnswer(1, trades(1, 5), 50.0)));
    EXPECT_EQ(textAt(kBalance), "￥50");
    EXPECT_EQ(records()->loaded(), 5);
    scrollToBottom();
    EXPECT_EQ(page(), "1/5/10");
    // requested() counts rows asked for, 5 + 10 = 15, while just five have arrived.
    EXPECT_EQ(records()->requested(), 15);
    // The second page is still unanswered, so reaching the bottom again must not send a third
    // request.
    scrollToBottom();
    EXPECT_EQ(count(Cmd::kAccount), 2);
    // Three new rows among two shown ones still let the next page come.
    ASSERT_TRUE(
        answer(Cmd::kAccount, accountAnswer(1, {{4, 40}, {5, 50}, {6, 6}, {7, 7}, {8, 8}})));
    // Ids 4 and 5 are already shown and 6, 7 and 8 are new, so 5 + 3 = 8. The next page therefore
    // starts at 8 and not at the 15 rows requested.
    EXPECT_EQ(records()->loaded(), 8);
    scrollToBottom();
    EXPECT_EQ(page(), "1/8/10");
    // A page that adds no row stops the paging of the tab.
    ASSERT_TRUE(answer(Cmd::kAccount, accountAnswer(1, {{8, 8}})));
    scrollToBottom();
    EXPECT_EQ(count(Cmd::kAccount), 3);
    // Each row shows its record and stands one step below the one before.
    tv::Widget* first = nullptr;
    tv::Widget* second = nullptr;
    // A row carries its record's id as its tag. Children that are not widgets give a null cast and
    // are passed over.
    for (tv::Node* child : records()->list()->getInnerContainer()->children()) {
        auto* row = dynamic_cast<tv::Widget*>(child);
        if (row && row->tag() == 1) first = row;
        if (row && row->tag() == 2) second = row;
    }
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(textAt(first, "Label_money"), "10");
    EXPECT_EQ(textAt(first, "Label_mingxi"), "记录1");
    // The top margin grows downwards, so the difference is positive. With a row 100 high the next
    // one starts 110 below it.
    const float step =
        second->getLayoutParameter()->margin().top - first->getLayoutParameter()->margin().top;
    EXPECT_FLOAT_EQ(step, 1.1f * first->contentSize().height);
}

TEST_F(AccountPagesTest, ATabStartsOverAndAnAnswerForTheTabLeftAddsNoRow) {
    open(ViewId::UserAccountView);
    ASSERT_TRUE(answer(Cmd::kAccount, accountAnswer(1, trades(1, 5))));
    // The label is read again after the tap, so changing tabs has to recolour the existing label
    // and not replace it.
    tv::Widget* tab1 = records()->tabLabel(1);
    tap(tab1);
    EXPECT_EQ(records()->tab(), 1);
    EXPECT_TRUE(records()->rows().empty());
    // Tab index 1 is asked for as sortStyle 2, from row 0 and with the short first page of five.
    EXPECT_EQ(page(), "2/0/5");
    EXPECT_EQ(dynamic_cast<tv::Text*>(tab1)->textColor(), TradeRecordList::kSelectedColor);
    EXPECT_EQ(dynamic_cast<tv::Text*>(records()->tabLabel(0))->textColor(),
              TradeRecordList::kNormalColor);
    auto* underline = findWidget(records()->list(), "Panel_9/Image_line_0");
    // For tab index 1 the underline stands exactly one of its own widths from the left.
    EXPECT_FLOAT_EQ(underline->getLayoutParameter()->margin().left, underline->contentSize().width);
    // The first tab's answer arrives late: the balance, but no row.
    ASSERT_TRUE(answer(Cmd::kAccount, accountAnswer(1, trades(1, 2), 77)));
    EXPECT_EQ(textAt(kBalance), "￥77");
    EXPECT_TRUE(records()->rows().empty());
    ASSERT_TRUE(answer(Cmd::kAccount, accountAnswer(2, trades(1, 2))));
    // These are the same ids 1 and 2 that were just turned away, so it is the sortStyle of the
    // answer that decides and not the ids.
    EXPECT_EQ(records()->rows().size(), 2u);
    // The same row twice in one answer is shown once.
    tap(records()->tabLabel(2));
    ASSERT_TRUE(answer(Cmd::kAccount, accountAnswer(3, {{9, -9}, {9, -9}})));
    EXPECT_EQ(records()->loaded(), 1);
}

// --- one record

TEST_F(AccountPagesTest, ATappedRowOpensItsRecordWhichOwnsWhatItShows) {
    struct Case {
        bool mingren;
        bool orderShown;
    };
    // The celebrity case has to come first: it relies on the edition set by the fixture, and the
    // second case overwrites APP_DEFINE without restoring it.
    for (const Case& row : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(row.mingren);
        if (!row.mingren) APP_DEFINE = kUserAppDef;
        open(ViewId::UserAccountView);
        if (!row.mingren) {
            ASSERT_TRUE(
                answer(Cmd::kPublicProfile, R"({"result":1,"data":{"customerMoney":1.0}})"));
        }
        ASSERT_TRUE(answer(Cmd::kAccount, accountAnswer(1, {{42, -30}})));
        // Stays null if no row has the tag 42.
        tv::Widget* shown = nullptr;
        for (tv::Node* child : records()->list()->getInnerContainer()->children()) {
            auto* widget = dynamic_cast<tv::Widget*>(child);
            if (widget && widget->tag() == 42) shown = widget;
        }
        ASSERT_TRUE(tap(shown));
        ASSERT_EQ(currentId(), ViewId::AccountItemInfoView);
        // The record page keeps the minus sign of the fee.
        EXPECT_EQ(textAt("Panel_jine/Label_neirong_0"), "-30");
        EXPECT_EQ(textAt("Panel_fangshi/Label_neirong_0"), "记录42");
        EXPECT_FALSE(textAt("Panel_time/Label_neirong_0").empty());
        EXPECT_EQ(widgetAt("Panel_dingdanhao")->isVisible(), row.orderShown);
        if (row.orderShown) {
            EXPECT_EQ(textAt("Panel_dingdanhao/Label_neirong_0"), "DD42");
        }
        // Back rebuilds the account page on its first tab.
        pressBack();
        step();
        EXPECT_EQ(currentId(), ViewId::UserAccountView);
        close(currentId());
        // Dropping this round's requests leaves the next round to meet only its own.
        sent().clear();
    }
}

// --- the entries

TEST_F(AccountPagesTest, TheShopEntryFollowsTheApplicationState) {
    APP_DEFINE = kUserAppDef;
    // Opened with 0, the entry bears the under-review text and a tap merely repeats it as a
    // message. Opened with 2, further down, the same button leads to KaiSheDianPuView.
    open(ViewId::UserAccountView, tv::Value(0));
    auto* shop = dynamic_cast<tv::Button*>(widgetAt("ScrollView_center/Panel_center/Button_37"));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->titleText(), UserAccountView::kUnderReviewText);
    tap(shop);
    EXPECT_EQ(messageText(), UserAccountView::kUnderReviewText);
    EXPECT_EQ(currentId(), ViewId::UserAccountView);
    close(currentId());

    open(ViewId::MyZvView);
    open(ViewId::UserAccountView, tv::Value(2));
    tap("ScrollView_center/Panel_center/Button_37");
    EXPECT_EQ(currentId(), ViewId::KaiSheDianPuView);
    pressBack();
    step();
    // Back from the shop page skips the account page that led there and lands on the view before
    // it.
    EXPECT_EQ(currentId(), ViewId::MyZvView);
}

// One widget, Image_chongzhi, serves both editions: it leads to TiXianView in the celebrity
// edition and to ChongZiView in the user edition.
TEST_F(AccountPagesTest, TheCelebrityPageWithdrawsWhereTheUserPageRecharges) {
    open(ViewId::UserAccountView);
    EXPECT_EQ(textAt("ScrollView_center/Image_chongzhi/Label_neirong"), "提现");
    EXPECT_FALSE(widgetAt("ScrollView_center/Panel_center/Button_37")->isVisible());
    tap("ScrollView_center/Image_chongzhi");
    EXPECT_EQ(currentId(), ViewId::TiXianView);
    // The page is closed before the edition changes, so that the next open builds it under the new
    // one.
    close(currentId());
    APP_DEFINE = kUserAppDef;
    open(ViewId::UserAccountView);
    tap("ScrollView_center/Image_chongzhi");
    EXPECT_EQ(currentId(), ViewId::ChongZiView);
}

TEST_F(AccountPagesTest, TheStylistPageShowsWhatIsFreeOfThePledgeAndClosesTheShopOnce) {
    APP_DEFINE = kUserAppDef;
    auto* page = openAs<DarenAccountView>(ViewId::DarenAccountView);
    ASSERT_TRUE(answer(Cmd::kPublicProfile, R"({"result":1,"data":{"customerMoney":1.0}})"));
    // The pledge of 300 exceeds the balance of 100. The free part would be 100 - 300 = -200, and
    // the page shows 0 instead of a negative amount.
    ASSERT_TRUE(answer(Cmd::kAccount, accountAnswer(1, {}, 100, 300)));
    EXPECT_EQ(textAt("ScrollView_center/Panel_center/Label_jin_e_1"), "￥100");
    EXPECT_EQ(textAt("ScrollView_center/Panel_center/Label_jin_e_0_0"), "￥0");
    tap("ScrollView_center/Image_tixian");
    EXPECT_EQ(messageText(), DarenAccountView::kComingSoonText);

    tap("ScrollView_center/Panel_center/Button_37");
    EXPECT_TRUE(widgetAt("Panel_main3")->isVisible());
    tap("Panel_main3/Label_queding");
    // The second tap falls before the answer, while isClosing() is true, and so sends nothing.
    tap("Panel_main3/Label_queding");
    EXPECT_EQ(count(Cmd::kCloseShop), 1);
    EXPECT_TRUE(page->isClosing());
    // The accepted closing swaps the question panel for the result panel and takes the shop button
    // away.
    ASSERT_TRUE(answer(Cmd::kCloseShop, R"({"responseCode":1,"responseMsg":"","isRevoke":1})"));
    EXPECT_FALSE(widgetAt("Panel_main3")->isVisible());
    EXPECT_TRUE(widgetAt("Panel_main2")->isVisible());
    EXPECT_FALSE(widgetAt("ScrollView_center/Panel_center/Button_37")->isVisible());
    tap("Panel_main2/Panel_tanchukuang/Image_2");
    EXPECT_FALSE(widgetAt("Panel_main2")->isVisible());
}

// --- over loopback

TEST_F(AccountPagesTest, TheUserPageShowsTheServersBalanceAndItsTradeRecords) {
    APP_DEFINE = kUserAppDef;
    useAccountDemoServer();
    tv::demo::PaymentLedger& ledger = demoServer().state().account().ledger();
    // The order is paid in the ledger before the page opens, so the first balance and the first
    // rows already include it.
    ASSERT_EQ(ledger.payFromBalance(kUser, "YG201506010001"),
              tv::demo::PaymentLedger::Payment::Paid);
    open(ViewId::UserAccountView, tv::Value(3));
    settle();
    EXPECT_EQ(textAt(kBalance), "￥256");
    ASSERT_EQ(records()->rows().size(), 2u);
    tap(records()->tabLabel(2));
    settle();
    // Tab index 2 holds the payment alone, with a negative fee, while the first tab lists two
    // records.
    ASSERT_EQ(records()->rows().size(), 1u);
    EXPECT_EQ(records()->rows().begin()->second.fee, -12);
    EXPECT_EQ(records()->rows().begin()->second.orderid, "YG201506010001");
}

}  // namespace
}  // namespace tvtest
