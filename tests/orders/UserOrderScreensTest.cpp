/*
 * Plays the customer's order screens on a fixture: the order list, the service-order details, the
 * photo send-back and the comment. Tests build list and detail answers from small tables, feed
 * them in by command and then check buttons, requests and the current view. Orders are matched by
 * id throughout, both when rows are found again and when a detail decides whether an answer is its
 * own. The order to pay and the picked photo's path are shared through DataCenter, so loops over
 * several screens set up and close each case themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OrderScreenTest.h"
#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/OrderPayVo.h"
#include "app/ViewIds.h"
#include "app/ViewManger.h"
#include "orders/MyOrderView.h"
#include "orders/ServiceOrderInfoView.h"
#include "platform/engine/FileUtils.h"
#include "platform/host/NativeEntry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImeDispatcher.h"
#include "platform/ui/TextField.h"
#include "protocol/Cmd.h"
#include "protocol/NetHttpRequest.h"

namespace {

// The values that decide a row's buttons. With status 3, identification 0 adds the photo
// send-back; with status 6, commented 1 takes the comment button away.
struct Row {
    int status;
    int identification;
    int commented;
    int type;
};

// The tab is echoed as the answer's own status, apart from the status of each row. Ids go in
// unescaped, and no rows give an empty OrdersList.
std::string listOf(int tab, const std::vector<std::pair<std::string, Row>>& rows) {
    std::string list;
    for (const auto& [id, row] : rows) {
        if (!list.empty()) list += ",";
        // user_role follows from the status: 2 for status 3, otherwise 1.
        list +=
            R"({"orderId":")" + id +
            R"(","NAME":"林青","createDate":"2015-06-01","price":12.5,"photo":"","user_role":)" +
            (row.status == 3 ? "2" : "1") + R"(,"status":)" + std::to_string(row.status) +
            ",\"commentStatus\":" + std::to_string(row.commented) +
            ",\"identification\":" + std::to_string(row.identification) +
            ",\"orderType\":" + std::to_string(row.type) + "}";
    }
    return R"({"responseCode":1,"responseMsg":"","status":)" + std::to_string(tab) +
           R"(,"OrdersList":[)" + list + "]}";
}

// The order type sits at the top level, while status, id and price are nested in ordresInfo. The
// price is written as a whole number, so 12 arrives as 12 and not 12.0.
std::string detailOf(const std::string& orderId, int type, int status, int price) {
    return R"({"responseCode":1,"responseMsg":"","orderType":)" + std::to_string(type) +
           R"(,"ordresInfo":{"status":)" + std::to_string(status) + R"(,"orderId":")" + orderId +
           R"(","ordertime":"2015-06-05","createtime":"2015-06-05 10:00:00","price":)" +
           std::to_string(price) +
           R"(,"packageType":"豪华衣柜装饰","effectivePeriod":"一年","mobile":"13800000061"}})";
}

class UserOrderScreensTest : public tvtest::OrderScreenTest {
protected:
    void SetUp() override {
        OrderScreenTest::SetUp();
        standIn({ViewId::PayMethodView, ViewId::MyOrderTrackView, ViewId::MyOrderInfoView});
        logIn(kUser);
    }
    // Titles come in button order, so a table row also fixes which button carries which action.
    // Missing and hidden buttons are skipped; a row with neither gives an empty list.
    std::vector<std::string> shownTitles(tv::Widget* row) const {
        std::vector<std::string> titles;
        for (const char* name : {"Button_1", "Button_2"}) {
            auto* button = dynamic_cast<tv::Button*>(findWidget(row, name));
            if (button && button->isVisible()) titles.push_back(button->titleText());
        }
        return titles;
    }
    // std::search reports an empty pattern as found at the start, so an empty part is refused;
    // otherwise a photo that read as no bytes would count as sent.
    static bool contains(const std::vector<unsigned char>& body,
                         const std::vector<unsigned char>& part) {
        return !part.empty() &&
               std::search(body.begin(), body.end(), part.begin(), part.end()) != body.end();
    }
    int sentCount(int command) const {
        int n = 0;
        for (int sent : commands()) n += sent == command ? 1 : 0;
        return n;
    }
};

// --- my orders

TEST_F(UserOrderScreensTest, EachStatusOffersItsActions) {
    using Titles = std::vector<std::string>;
    // The order type changes the layout too: an unpaid order of type 9 has cancel on Button_1 and
    // pay on Button_2, type 7 the other way round. Tests that tap by button name depend on this.
    const std::vector<std::pair<Row, Titles>> rows = {
        {{0, 0, 0, 9}, {"取消订单", "付款"}},
        {{1, 0, 0, 9}, {"订单跟踪"}},
        {{3, 0, 0, 9}, {"订单跟踪", "回传照片"}},  // no photo certified yet
        {{3, 1, 0, 9}, {"订单跟踪"}},
        {{4, 0, 0, 9}, {"订单跟踪", "删除订单"}},
        {{6, 0, 0, 9}, {"订单跟踪", "评论订单"}},
        {{6, 0, 1, 9}, {"订单跟踪"}},
        {{10, 0, 0, 9}, {"删除订单"}},
        {{0, 0, 0, 7}, {"付款", "取消订单"}},
        {{7, 0, 0, 10}, {"删除订单"}},
        {{1, 0, 0, 4}, {}},
    };
    // The ids O0 to O10 tie each row to its table index. They must differ, because the list adds
    // an id only once.
    std::vector<std::pair<std::string, Row>> list;
    for (size_t i = 0; i < rows.size(); ++i)
        list.push_back({"O" + std::to_string(i), rows[i].first});
    auto* orders = openAs<MyOrderView>(ViewId::MyOrderView);
    ASSERT_NE(orders, nullptr);
    ASSERT_TRUE(answer(Cmd::kMyOrders, listOf(0, list)));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        tv::Widget* row = orders->rowOf("O" + std::to_string(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(shownTitles(row), rows[i].second);
    }
}

TEST_F(UserOrderScreensTest, AServiceRowPaysItsOwnOrderWithTheSystemReturnAddress) {
    auto* orders = openAs<MyOrderView>(ViewId::MyOrderView);
    // The tapped order is the second of two, so a handler that took the first entry would pay PL1
    // and be noticed.
    ASSERT_TRUE(answer(Cmd::kMyOrders, listOf(0, {{"PL1", {0, 0, 0, 7}}, {"YG1", {0, 0, 0, 10}}})));
    ASSERT_TRUE(tapIn(orders->rowOf("YG1"), "Button_1"));
    const OrderPayVo* pay = DataCenter::getInstance()->getOrderPay();
    EXPECT_EQ(currentId(), ViewId::PayMethodView);
    EXPECT_EQ(pay->orderId, "YG1");
    EXPECT_EQ(pay->payFlag, 0);
    EXPECT_EQ(pay->orderType, OrderPayVo::WardrobePurchase);
}

TEST_F(UserOrderScreensTest, AnEmptyFirstAnswerSaysSoAndARepeatedPageAddsNothing) {
    auto* orders = openAs<MyOrderView>(ViewId::MyOrderView);
    ASSERT_TRUE(answer(Cmd::kMyOrders, listOf(0, {})));
    EXPECT_EQ(messageText(), MyOrderView::kNoOrdersText);
    step();
    ASSERT_TRUE(tap("Panel_caidan/Label_2"));
    // Changing the tab asks the server again, with the tab's number as the status.
    EXPECT_EQ(requestMember(Cmd::kMyOrders, "status"), "1");
    ASSERT_TRUE(answer(Cmd::kMyOrders, listOf(1, {{"A", {0, 0, 0, 9}}})));
    // The same page again: rows are told apart by id, so the count stays 1 instead of growing to
    // 2.
    ASSERT_TRUE(answer(Cmd::kMyOrders, listOf(1, {{"A", {0, 0, 0, 9}}})));
    EXPECT_EQ(orders->shownCount(), 1);
    // A cancelled order leaves the list.
    ASSERT_TRUE(tapIn(orders->rowOf("A"), "Button_1"));
    // Type 1 cancels an order; deletion, checked further down, sends type 2.
    EXPECT_EQ(requestMember(Cmd::kOrderChange, "type"), "1");
    ASSERT_TRUE(answer(Cmd::kOrderChange, R"({"responseCode":1,"responseMsg":"","orderMsg":1})"));
    // Looked up again by id, since the earlier row pointer may no longer be used once the row has
    // left.
    EXPECT_EQ(orders->rowOf("A"), nullptr);
    EXPECT_EQ(orders->shownCount(), 0);
}

// --- the service-order details

// A detail opened for a second order shows the first one's data until its answer arrives;
// its buttons act only on the order it was opened with, and only once that order's answer
// is there.
TEST_F(UserOrderScreensTest, ServiceDetailsActOnTheOrderShownOnly) {
    // A detail view, the order type its answers carry, and the kind of payment it must hand to the
    // pay screen.
    struct Case {
        int view;
        int type;
        int payKind;
    };
    for (const Case c : {Case{ViewId::YiGuiOrderInfoView, 10, OrderPayVo::WardrobePurchase},
                         Case{ViewId::SubAccountOrderInfoView, 4, OrderPayVo::SubAccountOrder}}) {
        SCOPED_TRACE(c.view);
        // This first visit only leaves FIRST's data behind for the second opening to show.
        open(c.view, tv::Value("FIRST"));
        ASSERT_TRUE(answer(Cmd::kMyOrderDetail, detailOf("FIRST", c.type, 0, 12)));
        close(c.view);
        auto* detail = dynamic_cast<ServiceOrderInfoView*>(open(c.view, tv::Value("SECOND")));
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(textAt("Panel_dingdanxiangqing/Label_num"), "FIRST");
        // Counted after the opening, so only the two taps below could raise it.
        const size_t sent = commands().size();
        // Both taps must reach their buttons, yet send nothing and open nothing: the buttons are
        // live but have no order of their own to act on.
        ASSERT_TRUE(tap("Image_43/Button_44"));
        ASSERT_TRUE(tap("Image_43/Button_45"));
        EXPECT_EQ(commands().size(), sent);
        EXPECT_EQ(currentId(), c.view);
        // An answer about another order changes nothing.
        ASSERT_TRUE(answer(Cmd::kMyOrderDetail, detailOf("OTHER", c.type, 0, 99)));
        EXPECT_FALSE(detail->actionsReady());
        // The price of 0 also shows that a free order is labelled ￥0 and can still go to the pay
        // screen.
        ASSERT_TRUE(answer(Cmd::kMyOrderDetail, detailOf("SECOND", c.type, 0, 0)));
        EXPECT_EQ(textAt("Image_43/Label_jiage_0"), "￥0");
        ASSERT_TRUE(tap("Image_43/Button_45"));
        EXPECT_EQ(currentId(), ViewId::PayMethodView);
        // The screen has shown FIRST and been answered for OTHER, so only the id it was opened
        // with may reach the payment.
        EXPECT_EQ(DataCenter::getInstance()->getOrderPay()->orderId, "SECOND");
        EXPECT_EQ(DataCenter::getInstance()->getOrderPay()->orderType, c.payKind);
        close(ViewId::PayMethodView);
    }
}

TEST_F(UserOrderScreensTest, APaidServiceOrderOffersOnlyItsDeletion) {
    open(ViewId::YiGuiOrderInfoView, tv::Value("PAID"));
    ASSERT_TRUE(answer(Cmd::kMyOrderDetail, detailOf("PAID", 10, 1, 12)));
    // The pay button stays in place with a new title once the status is 1, and tapping it must not
    // leave the screen.
    EXPECT_EQ(dynamic_cast<tv::Button*>(widgetAt("Image_43/Button_45"))->titleText(), "已付款");
    ASSERT_TRUE(tap("Image_43/Button_45"));
    EXPECT_EQ(currentId(), ViewId::YiGuiOrderInfoView);
    ASSERT_TRUE(tap("Image_43/Button_44"));
    // The deletion names the order shown, and its type 2 sets it apart from a cancellation.
    EXPECT_EQ(requestMember(Cmd::kOrderChange, "orderId"), "PAID");
    EXPECT_EQ(requestMember(Cmd::kOrderChange, "type"), "2");
}

// --- photo send-back and comment

// Each upload sends the photo picked on its own screen: a photo another screen left at the
// shared path (possibly a private one) is never sent.
TEST_F(UserOrderScreensTest, UploadsSendOnlyThePhotoPickedOnTheirScreen) {
    // The frame is the widget tapped to pick a photo, submit the one that starts the upload.
    struct Case {
        int view;
        const char* frame;
        const char* submit;
    };
    const std::string elsewhere = writablePath() + "private.png";
    // Written as a real picture so that its bytes can be searched for in the upload.
    ASSERT_TRUE(writePicture(elsewhere, 8, 8));
    for (const Case c : {Case{ViewId::MyOrderImageBackView, "Panel_zhaopian/Image_zhenrenxiu",
                              "Image_shenqingrenzheng"},
                         Case{ViewId::MyOrderCommentView, "Image_zhenrenxiu", "Button_tijiao"}}) {
        SCOPED_TRACE(c.view);
        // Set again for each case, so neither depends on the path the one before left.
        DataCenter::getInstance()->m_photoPath = elsewhere;
        open(c.view, tv::Value("DP1"));
        // Touch is forced on so that the tap reaches the handler even where the screen keeps the
        // widget disabled without a photo. The refusal must come from the handler itself.
        widgetAt(c.submit)->setTouchEnabled(true);
        ASSERT_TRUE(tap(c.submit));
        EXPECT_EQ(sentCount(Cmd::kUploadCertification), 0);
        const std::string mine = pickPhoto(c.frame, "mine.png");
        ASSERT_TRUE(tap(c.submit));
        ASSERT_TRUE(tap(c.submit));  // a second tap while the upload runs
        // An assertion, because the request is dereferenced next.
        ASSERT_EQ(sentCount(Cmd::kUploadCertification), 1);
        const std::vector<unsigned char>& body = lastRequest(Cmd::kUploadCertification)->body();
        // The body is compared by content and not by path: it must hold the whole picked file and
        // nothing of the other one.
        EXPECT_TRUE(contains(body, tv::FileUtils::getInstance()->getDataFromFile(mine)));
        EXPECT_FALSE(contains(body, tv::FileUtils::getInstance()->getDataFromFile(elsewhere)));
        close(c.view);
        // Empties the record of requests, so the next case counts its uploads from zero.
        sent().clear();
    }
}

// Leaving within the second after a pick: neither the host's answer nor the delayed update
// reaches the screen that has gone.
TEST_F(UserOrderScreensTest, APhotoScreenThatLeavesTakesItsHostSlotAndDelayAlong) {
    for (const int view : {ViewId::MyOrderImageBackView, ViewId::MyOrderCommentView}) {
        SCOPED_TRACE(view);
        open(view, tv::Value("DP1"));
        step();
        ASSERT_TRUE(tap(view == ViewId::MyOrderCommentView ? "Image_zhenrenxiu"
                                                           : "Panel_zhaopian/Image_zhenrenxiu"));
        ASSERT_TRUE(tap("Panel_main4/Button_xiangce"));
        // The screen holds the host's image slot while the picker is open; closing must give it
        // back, as checked below.
        EXPECT_TRUE(ApiDelegate::getInstance()->hasImageCallback());
        tv::native::onSelectImgComplete(writablePath() + "late.png");
        // Half a second is inside the one-second delay, so the update is still pending when the
        // view closes. The further second below takes the clock to 1.5 s, past its due time.
        stepFor(0.5f);
        close(view);
        EXPECT_FALSE(ApiDelegate::getInstance()->hasImageCallback());
        stepFor(1.0f);  // the delayed update would have run here
        // Nobody holds the slot now. No check follows: the case passes if the answer and the next
        // frame run without touching the closed screen.
        tv::native::onSelectImgComplete(writablePath() + "later.png");
        step();
    }
}

TEST_F(UserOrderScreensTest, TheCommentCounterFollowsTheTextBothWaysUpTo150) {
    open(ViewId::MyOrderCommentView);
    // Four characters but twelve bytes in UTF-8, so a counter reading 4 shows that characters are
    // counted.
    type("Panel_36/ScrollView_neirong/TextField_37", "很好看哦");
    EXPECT_EQ(textAt("Panel_36/Label_38_0"), "4");
    // One backward delete takes off a whole character, not one byte.
    tv::ImeDispatcher::getInstance()->deleteBackward();
    step();
    EXPECT_EQ(textAt("Panel_36/Label_38_0"), "3");
    // 3 characters are left, so 200 more would make 203; the text is cut at 150 instead of the
    // insertion being refused.
    tv::ImeDispatcher::getInstance()->insertText(std::string(200, 'a'));
    step();
    EXPECT_EQ(textAt("Panel_36/Label_38_0"), "150");
}

}  // namespace
