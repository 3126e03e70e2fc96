#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrderScreenTest.h"
#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/OrderPayVo.h"
#include "app/ViewIds.h"
#include "app/ViewManger.h"
#include "orders/DapeiCaoZuoView.h"
#include "orders/DapeiTableView.h"
#include "orders/JuJueListView.h"
#include "orders/MingrenOrderGMView.h"
#include "orders/MyOrderView.h"
#include "orders/OrderDeskGlobals.h"
#include "orders/OrderGMView.h"
#include "orders/QuickReplyPhrases.h"
#include "platform/ui/ScrollView.h"
#include "tools/demo-server/DemoServer.h"
#include "tools/demo-server/OrderBook.h"

namespace {

using tv::demo::OrderBook;

// The paid-stylist road between two logged-in accounts against one demo server, through the
// screens of both sides; after each step the order's state is read from the server and from
// what each side's screens show.
class StylingOrderRoadTest : public tvtest::OrderScreenTest {
protected:
    void SetUp() override {
        OrderScreenTest::SetUp();
        standIn({ViewId::YifuInfoView});
        host().setPayPwdFlag(1);
        useDemoServer();
    }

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
        settle();
        EXPECT_TRUE(tap("Panel_tijiao/Label_quan"));
        EXPECT_TRUE(tap("Panel_tijiao/Label_quan"));  // a second tap while the first runs
        settle();
        const auto placed = book().requestedBy(kUser);
        return placed.empty() ? std::string() : placed.front().orderId;
    }

    // From the order-submitted page through the payment method and the account payment.
    void payOnScreens() {
        ASSERT_EQ(currentId(), ViewId::DingdanSubmitOkView);
        ASSERT_TRUE(tap("Panel_tijiaozhifu/Image_2"));
        ASSERT_EQ(currentId(), ViewId::PayMethodView);
        settle();
        ASSERT_TRUE(tap("Image_43/Button_tijiao"));
        ASSERT_EQ(currentId(), ViewId::PayZelvorView);
        type("Panel_1/Panel_mima/Image_1/TextField_num", kPayPassword);
        ASSERT_TRUE(tap("Button_xiayibu"));
        ASSERT_TRUE(tap("Button_xiayibu"));  // a second tap while the payment runs
        settle();
        EXPECT_EQ(currentId(), ViewId::PayZelvorResView);
    }

    // A message box of the step before takes the touches while it is shown.
    void waitOutMessages() { stepFor(1.2f); }

    // The status text of the order's row in the requester's list of all orders.
    std::string userSees(const std::string& orderId) {
        waitOutMessages();
        logIn(kUser);
        APP_DEFINE = kUserAppDef;
        auto* orders = openAs<MyOrderView>(ViewId::MyOrderView);
        if (!orders) return "no list";
        settle();
        tv::Widget* row = orders->rowOf(orderId);
        return row ? textAt(row, "Label_zhuangtai") : "no row";
    }

    // Taps a button of the order's row in the requester's list.
    bool tapUserRow(const std::string& orderId, const std::string& button) {
        userSees(orderId);
        auto* orders = dynamic_cast<MyOrderView*>(current());
        tv::Widget* row = orders ? orders->rowOf(orderId) : nullptr;
        return row && tapIn(row, button);
    }

    // The desk of the account, opened on the tab given; the order's row there, or null.
    tv::Widget* deskRow(int account, int tab, const std::string& orderId) {
        waitOutMessages();
        logIn(account);
        APP_DEFINE = account == kCelebrity ? kMingrenAppDef : kUserAppDef;
        if (account == kCelebrity) starOrderPage = static_cast<short>(tab);
        auto* desk = openAs<OrderDeskView>(ViewId::OrderGMView);
        if (!desk) return nullptr;
        settle();
        if (desk->selectedTab() != tab) {
            const std::string label = account == kCelebrity
                                          ? "Panel_caidan/Label_" + std::to_string(tab + 1)
                                          : std::string("Image_caidan/") +
                                                (tab == 1 ? "Label_chuanda" : "Label_wancheng");
            EXPECT_TRUE(tap(label));
            settle();
        }
        return desk->desk().rowOf(orderId);
    }

    // Dresses the order on the composition screen with the garments given and sends it with
    // the first quick reply of the gift words.
    void composeAndSend(tv::Widget* dressRow, const std::vector<int>& garments) {
        ASSERT_NE(dressRow, nullptr);
        ASSERT_TRUE(tapIn(dressRow, "Button_chuanda"));
        auto* composition = dynamic_cast<DapeiCaoZuoView*>(current());
        ASSERT_NE(composition, nullptr);
        settle();
        for (int id : garments) {
            if (!composition->cellOf(id)) {
                ASSERT_TRUE(tap("Panel_caidan/Image_kuzhuang"));  // trousers
                settle();
            }
            ASSERT_NE(composition->cellOf(id), nullptr) << id;
            ASSERT_TRUE(AppTestFixture::tap(composition->cellOf(id)));
        }
        EXPECT_EQ(composition->chosenIds(), garments);
        ASSERT_TRUE(tap("Image_daohang/Label_xiayibu"));
        ASSERT_EQ(currentId(), ViewId::DapeiCaoZuoDescView);
        ASSERT_TRUE(tap("ScrollView_center/Panel_jujueyuanyin"));
        pickQuickReply(0);
        ASSERT_TRUE(tap("ScrollView_center/Button_29_0"));
        ASSERT_TRUE(tap("ScrollView_center/Button_29_0"));  // a second tap while it runs
        settle();
        EXPECT_EQ(currentId(), ViewId::OrderGMView);
    }

    void pickQuickReply(size_t index) {
        auto* picker = dynamic_cast<JuJueListView*>(
            ViewManger::getInstance()->getPanel(ViewId::JuJueListView));
        ASSERT_NE(picker, nullptr);
        step();
        ASSERT_TRUE(AppTestFixture::tap(
            dynamic_cast<tv::Widget*>(picker->list()->getChildren().at(index))));
    }

    void sendBackPhoto(const std::string& orderId) {
        ASSERT_TRUE(tapUserRow(orderId, "Button_2"));
        ASSERT_EQ(currentId(), ViewId::MyOrderImageBackView);
        settle();  // the waiting indicator takes the touches until the answer
        pickPhoto("Panel_zhaopian/Image_zhenrenxiu");
        ASSERT_TRUE(tap("Image_shenqingrenzheng"));
        settle();
    }
};

TEST_F(StylingOrderRoadTest, PaidOrderFromRequestToComment) {
    const size_t before = book().requestedBy(kUser).size();
    const std::string orderId = request(kStylist);
    ASSERT_FALSE(orderId.empty());
    EXPECT_EQ(book().requestedBy(kUser).size(), before + 1);  // one order for two taps
    auto order = book().styling(orderId);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->stylist, kStylist);
    EXPECT_EQ(order->status, OrderBook::kUnpaid);
    EXPECT_EQ(order->requirement.preferred, "2001");
    const OrderPayVo* pay = DataCenter::getInstance()->getOrderPay();
    payOnScreens();
    EXPECT_EQ(pay->orderId, orderId);
    EXPECT_EQ(pay->orderType, OrderPayVo::StylingOrder);
    EXPECT_EQ(book().styling(orderId)->status, OrderBook::kPaid);
    EXPECT_EQ(demoServer().state().account().ledger().balance(kUser), 26850 - 3000);
    EXPECT_EQ(userSees(orderId), MyOrderView::stylingStatusText(OrderBook::kPaid));

    // The stylist accepts it on the reply tab; the desk moves on to the outfit tab.
    tv::Widget* row = deskRow(kStylist, 0, orderId);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(tapIn(row, "Button_jieshou"));
    settle();
    EXPECT_EQ(book().styling(orderId)->status, OrderBook::kAccepted);
    auto* desk = dynamic_cast<OrderDeskView*>(current());
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->selectedTab(), 1);
    EXPECT_EQ(userSees(orderId), MyOrderView::stylingStatusText(OrderBook::kAccepted));

    // A top and trousers from the requester's open wardrobe, with gift words.
    composeAndSend(deskRow(kStylist, 1, orderId), {2001, 2002});
    order = book().styling(orderId);
    EXPECT_EQ(order->status, OrderBook::kOutfitSent);
    EXPECT_EQ(order->garments, (std::vector<int>{2001, 2002}));
    EXPECT_EQ(order->giftWords, QuickReplyPhrases::set(QuickReplyPhrases::kStylistGiftWords)[0]);
    EXPECT_NE(deskRow(kStylist, 2, orderId), nullptr);
    EXPECT_EQ(userSees(orderId), MyOrderView::stylingStatusText(OrderBook::kOutfitSent));

    // The requester follows it: every step so far is on the track.
    ASSERT_TRUE(tapUserRow(orderId, "Button_1"));
    ASSERT_EQ(currentId(), ViewId::MyOrderTrackView);
    settle();
    auto* track = dynamic_cast<tv::ScrollView*>(widgetAt("ScrollView_center"));
    ASSERT_NE(track, nullptr);
    size_t lines = 0;
    for (const tv::Node* child : track->getChildren()) lines += child->name() == "Panel_1" ? 1 : 0;
    EXPECT_EQ(lines, book().styling(orderId)->log.size());

    // The photo sent back moves a stylist's order on to the comment.
    sendBackPhoto(orderId);
    order = book().styling(orderId);
    EXPECT_EQ(order->photo, OrderBook::kPhotoSent);
    EXPECT_EQ(order->status, OrderBook::kAwaitingComment);
    EXPECT_EQ(userSees(orderId), MyOrderView::stylingStatusText(OrderBook::kAwaitingComment));

    // The comment with four stars and words.
    ASSERT_TRUE(tapUserRow(orderId, "Button_2"));
    ASSERT_EQ(currentId(), ViewId::MyOrderCommentView);
    settle();
    pickPhoto("Image_zhenrenxiu", "comment.png");
    ASSERT_TRUE(tap("Image_4_0"));
    type("Panel_36/ScrollView_neirong/TextField_37", "很喜欢这套");
    ASSERT_TRUE(tap("Button_tijiao"));
    settle();
    order = book().styling(orderId);
    EXPECT_EQ(order->status, OrderBook::kDone);
    EXPECT_FLOAT_EQ(order->score, 4);
    EXPECT_EQ(order->comment, "很喜欢这套");
    EXPECT_EQ(userSees(orderId), MyOrderView::stylingStatusText(OrderBook::kDone));
    row = deskRow(kStylist, 2, orderId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(textAt(row, "Label_zhuangtai"), "已评论");
}

TEST_F(StylingOrderRoadTest, RejectionWithAQuickReplyReachesTheRequester) {
    const std::string orderId = request(kStylist);
    ASSERT_FALSE(orderId.empty());
    payOnScreens();
    tv::Widget* row = deskRow(kStylist, 0, orderId);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(tapIn(row, "Button_jujue"));
    ASSERT_TRUE(tap("Panel_jujue/Panel_jujueyuanyin"));
    pickQuickReply(11);
    ASSERT_TRUE(tap("Panel_jujue/Button_fasong"));
    settle();
    const auto order = book().styling(orderId);
    EXPECT_EQ(order->status, OrderBook::kRejected);
    EXPECT_EQ(order->message, QuickReplyPhrases::set(QuickReplyPhrases::kStylistReject)[11]);
    EXPECT_EQ(deskRow(kStylist, 0, orderId), nullptr);

    EXPECT_EQ(userSees(orderId), MyOrderView::stylingStatusText(OrderBook::kRejected));
    open(ViewId::MyOrderInfoView, tv::Value(orderId));
    settle();
    EXPECT_EQ(textAt("ScrollView_center/Panel_dingdanxiangqing/Label_neirong"), "订单被拒绝");
    EXPECT_EQ(textAt("ScrollView_center/Panel_2/Panel_jujueliyou/Label_liyou"), order->message);
}

TEST_F(StylingOrderRoadTest, AFreeOrderIsPaidAtOnceAndWaitsForTheStylist) {
    const std::string orderId = request(kFreeStylist);
    ASSERT_FALSE(orderId.empty());
    EXPECT_EQ(book().styling(orderId)->status, OrderBook::kPaid);
    EXPECT_NE(currentId(), ViewId::DapeiTableYulanView);  // back past the form
    EXPECT_FALSE(demoServer().state().account().ledger().order(orderId));
    EXPECT_EQ(userSees(orderId), MyOrderView::stylingStatusText(OrderBook::kPaid));
}

// The celebrity certifies the photo sent back; a failure's reason reaches the requester, who
// may send another photo.
TEST_F(StylingOrderRoadTest, AFailedCertificationShowsItsReasonToTheRequester) {
    const std::string orderId = request(kCelebrity);
    ASSERT_FALSE(orderId.empty());
    payOnScreens();
    tv::Widget* row = deskRow(kCelebrity, 0, orderId);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(tapIn(row, "Button_jieshou"));
    settle();
    composeAndSend(deskRow(kCelebrity, 1, orderId), {2006});
    EXPECT_EQ(book().styling(orderId)->giftWords,
              QuickReplyPhrases::set(QuickReplyPhrases::kCelebrityGiftWords)[0]);
    sendBackPhoto(orderId);
    EXPECT_EQ(book().styling(orderId)->status, OrderBook::kOutfitSent);  // until certified

    row = deskRow(kCelebrity, MingrenOrderGMView::kCertificationTab, orderId);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(tapIn(row, "Button_28_0_1"));
    auto* desk = dynamic_cast<MingrenOrderGMView*>(current());
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->rejectMode(), OrderDeskView::kFailCertification);
    ASSERT_TRUE(tap("Panel_jujue/Panel_jujueyuanyin"));
    pickQuickReply(2);
    ASSERT_TRUE(tap("Panel_jujue/Button_fasong"));
    settle();
    const auto order = book().styling(orderId);
    const std::string reason = QuickReplyPhrases::set(QuickReplyPhrases::kCertificationFail)[2];
    EXPECT_EQ(order->photo, OrderBook::kPhotoFailed);
    EXPECT_EQ(order->message, reason);

    EXPECT_EQ(userSees(orderId), MyOrderView::stylingStatusText(OrderBook::kOutfitSent));
    open(ViewId::MyOrderInfoView, tv::Value(orderId));
    settle();
    EXPECT_EQ(textAt("ScrollView_center/Panel_2/Panel_jujueliyou/Label_liyou"), reason);
    sendBackPhoto(orderId);
    EXPECT_EQ(book().styling(orderId)->photo, OrderBook::kPhotoSent);
}

}  // namespace
