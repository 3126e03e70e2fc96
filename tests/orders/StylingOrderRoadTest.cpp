#include <gtest/gtest.h>

#include <string>

#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/OrderPayVo.h"
#include "app/ViewIds.h"
#include "app/ViewManger.h"
#include "orders/DapeiTableView.h"
#include "orders/JuJueListView.h"
#include "orders/OrderGMView.h"
#include "orders/QuickReplyPhrases.h"
#include "platform/engine/FileUtils.h"
#include "platform/ui/ScrollView.h"
#include "support/ScreenFixture.h"
#include "tools/demo-server/DemoServer.h"
#include "tools/demo-server/OrderBook.h"

namespace {

using tv::demo::OrderBook;

constexpr int kUser = 57;
constexpr int kStylist = 58;

// The paid-stylist road between two logged-in accounts against one demo server, through the
// screens of both sides; the order's state is read from the server after each step.
class StylingOrderRoadTest : public tvtest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        standIn({ViewId::PayMethodView, ViewId::DapeiCaoZuoView});
        useDemoServer();
    }

    OrderBook& book() { return demoServer().state().orders(); }

    // The form to the preview's submission, for the stylist given; the new order's id.
    std::string request(int stylist) {
        logIn(kUser);
        auto* form = openAs<DapeiTableView>(ViewId::DapeiTableView, tv::Value(stylist));
        EXPECT_NE(form, nullptr);
        if (!form) return {};
        settle();
        EXPECT_TRUE(tap("Panel_xiayibu/Label_neirong_0"));  // nothing hidden
        EXPECT_EQ(form->step(), DapeiTableView::kPreferStep);
        tv::Widget* cell = form->cellOf(2001);
        EXPECT_NE(cell, nullptr);
        if (!cell) return {};
        EXPECT_TRUE(AppTestFixture::tap(cell));
        EXPECT_TRUE(tap("Panel_xiayibu/Label_neirong_0"));
        EXPECT_EQ(form->step(), DapeiTableView::kRequirementStep);
        EXPECT_TRUE(tap("Panel_xiayibu/Label_neirong_0"));
        EXPECT_EQ(currentId(), ViewId::DapeiTableYulanView);
        EXPECT_TRUE(tap("Panel_tijiao/Label_quan"));
        EXPECT_TRUE(tap("Panel_tijiao/Label_quan"));  // a second tap while the first runs
        settle();
        const auto placed = book().requestedBy(kUser);
        return placed.empty() ? std::string() : placed.front().orderId;
    }

    void openDesk(int stylist) {
        logIn(stylist);
        open(ViewId::OrderGMView);
        settle();
    }
};

TEST_F(StylingOrderRoadTest, PaidOrderFromRequestToOutfit) {
    const size_t before = book().requestedBy(kUser).size();
    const std::string orderId = request(kStylist);
    ASSERT_FALSE(orderId.empty());
    EXPECT_EQ(book().requestedBy(kUser).size(), before + 1);  // one order for two taps
    auto order = book().styling(orderId);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->stylist, kStylist);
    EXPECT_EQ(order->status, OrderBook::kUnpaid);
    EXPECT_EQ(order->requirement.preferred, "2001");
    ASSERT_EQ(currentId(), ViewId::DingdanSubmitOkView);

    // Pay: the order goes to the payment screens; the account payment marks it paid.
    ASSERT_TRUE(tap("Panel_tijiaozhifu/Image_2"));
    EXPECT_EQ(currentId(), ViewId::PayMethodView);
    const OrderPayVo* pay = DataCenter::getInstance()->getOrderPay();
    EXPECT_EQ(pay->orderId, orderId);
    EXPECT_EQ(pay->payFlag, 1);
    EXPECT_EQ(pay->orderType, OrderPayVo::StylingOrder);
    EXPECT_EQ(DataCenter::getInstance()->getDapeiYaoqiu(), nullptr);
    ASSERT_TRUE(book().markPaid(orderId));

    // The stylist accepts it on the desk; the desk moves on to the outfit tab.
    openDesk(kStylist);
    auto* desk = dynamic_cast<OrderGMView*>(current());
    ASSERT_NE(desk, nullptr);
    tv::Widget* row = desk->desk().rowOf(orderId);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(tapIn(row, "Button_jieshou"));
    settle();
    EXPECT_EQ(book().styling(orderId)->status, OrderBook::kAccepted);
    EXPECT_EQ(desk->selectedTab(), 1);
    ASSERT_NE(desk->desk().rowOf(orderId), nullptr);

    // The outfit with gift words.
    DataCenter::getInstance()->m_dapeiImages = {"http://demo.test/images/garment-top-1.png"};
    ViewManger::getInstance()->showView(
        ViewId::DapeiCaoZuoDescView, tv::ValueVector{tv::Value(orderId), tv::Value("2001,2002")});
    step();
    ASSERT_TRUE(tap("ScrollView_center/Button_29_0"));
    settle();
    order = book().styling(orderId);
    EXPECT_EQ(order->status, OrderBook::kOutfitSent);
    EXPECT_EQ(order->garments, (std::vector<int>{2001, 2002}));
}

TEST_F(StylingOrderRoadTest, RejectionWithAQuickReplyReachesTheRequester) {
    const std::string orderId = request(kStylist);
    ASSERT_FALSE(orderId.empty());
    ASSERT_TRUE(book().markPaid(orderId));
    openDesk(kStylist);
    auto* desk = dynamic_cast<OrderGMView*>(current());
    ASSERT_NE(desk, nullptr);
    tv::Widget* row = desk->desk().rowOf(orderId);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(tapIn(row, "Button_jujue"));
    ASSERT_TRUE(tap("Panel_jujue/Panel_jujueyuanyin"));
    auto* picker =
        dynamic_cast<JuJueListView*>(ViewManger::getInstance()->getPanel(ViewId::JuJueListView));
    ASSERT_NE(picker, nullptr);
    step();
    ASSERT_TRUE(
        AppTestFixture::tap(dynamic_cast<tv::Widget*>(picker->list()->getChildren().at(11))));
    ASSERT_TRUE(tap("Panel_jujue/Button_fasong"));
    settle();
    const auto order = book().styling(orderId);
    EXPECT_EQ(order->status, OrderBook::kRejected);
    EXPECT_EQ(order->message, QuickReplyPhrases::set(2)[11]);

    logIn(kUser);
    open(ViewId::MyOrderInfoView, tv::Value(orderId));
    settle();
    EXPECT_EQ(textAt("ScrollView_center/Panel_dingdanxiangqing/Label_neirong"), "订单被拒绝");
    EXPECT_EQ(textAt("ScrollView_center/Panel_2/Panel_jujueliyou/Label_liyou"), order->message);
}

TEST_F(StylingOrderRoadTest, AFreeOrderIsDoneAtOnce) {
    const std::string orderId = request(1005);
    ASSERT_FALSE(orderId.empty());
    EXPECT_EQ(book().styling(orderId)->status, OrderBook::kPaid);
    EXPECT_EQ(messageText(), "下单成功");
    EXPECT_NE(DataCenter::getInstance()->getDapeiYaoqiu(), nullptr);
}

}  // namespace
