/*
 * Checks the detail screen of one order: it is opened with an order id, asks the server for that
 * order and sets two buttons by the status that comes back. Answers are built by detail and given
 * by hand, and the order list and payment screens are stood in for, so navigation is judged by the
 * current view id. The buttons act once the answer for the opened order is in, so a test must
 * answer before it expects a tap to work.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/DataCenter.h"
#include "app/OrderPayVo.h"
#include "app/ViewManger.h"
#include "platform/ui/Button.h"
#include "protocol/Cmd.h"
#include "support/ScreenFixture.h"
#include "wardrobe/PiLiangEditImgView.h"

namespace tvtest {
namespace {

// Builds the answer by plain joining, so orderId must need no JSON escaping. The unit price is
// fixed at 3 and price is not worked out here: callers pass count times 3, as in 12 and 36.
std::string detail(const std::string& orderId, int status, int count, int price) {
    return R"({"responseCode":1,"orderType":7,"ordresInfo":{"status":)" + std::to_string(status) +
           R"(,"orderId":")" + orderId + R"(","ordertime":"2015-06-01 10:30:00","price":)" +
           std::to_string(price) + R"(,"imageNum":)" + std::to_string(count) +
           R"(,"unitprice":3}})";
}

class PiLiangEditImgViewTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        logIn(57);
        standIn({ViewId::MyOrderView, ViewId::PayMethodView});
    }

    // The order list is opened first, so that going back has a screen to land on.
    PiLiangEditImgView* openOrder(const std::string& orderId) {
        open(ViewId::MyOrderView);
        return openAs<PiLiangEditImgView>(ViewId::PiLiangEditImgView, tv::Value(orderId));
    }
    tv::Button* button(const char* name) const {
        return dynamic_cast<tv::Button*>(widgetAt(std::string("Image_43/") + name));
    }
};

TEST_F(PiLiangEditImgViewTest, TheOrdersStateDecidesItsButtons) {
    struct Row {
        int status;
        const char* change;
        const char* pay;  // null: the pay button is hidden
    };
    // Status 0 can be cancelled and paid, 1 and 7 can be deleted and show a state in place of
    // payment, and 2 has no pay button.
    const Row rows[] = {{0, "取消订单", "付款"},
                        {1, "删除订单", "已付款"},
                        {7, "删除订单", "已完成"},
                        {2, "删除订单", nullptr}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        ASSERT_NE(openOrder("PL570001"), nullptr);
        EXPECT_EQ(requestMember(Cmd::kMyOrderDetail, "orderId"), "PL570001");
        ASSERT_TRUE(answer(Cmd::kMyOrderDetail, detail("PL570001", row.status, 12, 36)));
        EXPECT_EQ(textAt("Panel_shuliang/Label_xuanxiang"), "12");
        EXPECT_EQ(textAt("Panel_zongjia/Label_xuanxiang"), "36");
        EXPECT_EQ(textAt("Image_43/Label_jiage_0"), "￥36");
        EXPECT_EQ(textAt("Panel_dingdanxiangqing/Label_num"), "PL570001");
        EXPECT_EQ(textAt("Panel_dingdanxiangqing/Label_time"), "2015-06-01 10:30:00");
        EXPECT_TRUE(button("Button_44")->isVisible());
        EXPECT_EQ(button("Button_44")->titleText(), row.change);
        EXPECT_EQ(button("Button_45")->isVisible(), row.pay != nullptr);
        if (row.pay) {
            EXPECT_EQ(button("Button_45")->titleText(), row.pay);
        }
        // Only an unpaid order is paid; the caption of any other is no button.
        ASSERT_TRUE(tap(button("Button_45")) || !row.pay);
        // For 1 and 7 the tap has to land yet the screen stays; for 2 there may be nothing to tap,
        // which the assertion above allows.
        EXPECT_EQ(currentId(),
                  row.status == 0 ? ViewId::PayMethodView : ViewId::PiLiangEditImgView);
    }
    // Status 0 is the row that reached payment, so this is what its tap left in DataCenter.
    const OrderPayVo* paying = DataCenter::getInstance()->getOrderPay();
    EXPECT_EQ(paying->orderId, "PL570001");
    EXPECT_EQ(paying->payFlag, 0);
    EXPECT_EQ(paying->orderType, OrderPayVo::OtherPayment);
}

TEST_F(PiLiangEditImgViewTest, CancelOrDeleteActsOnTheOrderShownAndGoesBackWhenDone) {
    ASSERT_NE(openOrder("PL570001"), nullptr);
    ASSERT_TRUE(answer(Cmd::kMyOrderDetail, detail("PL570001", 0, 2, 6)));
    ASSERT_TRUE(tap(button("Button_44")));
    // Cancelling the unpaid order sends type 1; deleting the paid one further down sends 2.
    EXPECT_EQ(requestMembers(Cmd::kOrderChange),
              (std::map<std::string, std::string>{
                  {"orderId", "PL570001"}, {"type", "1"}, {"reason", "取消订单"}}));
    // Both answers carry responseCode 1; orderMsg decides, with 0 keeping the screen and the
    // button usable and 1 going back.
    ASSERT_TRUE(answer(Cmd::kOrderChange, R"({"responseCode":1,"orderMsg":0})"));
    EXPECT_EQ(currentId(), ViewId::PiLiangEditImgView) << "not done: the screen stays";
    ASSERT_TRUE(tap(button("Button_44")));
    ASSERT_TRUE(answer(Cmd::kOrderChange, R"({"responseCode":1,"orderMsg":1})"));
    EXPECT_EQ(currentId(), ViewId::MyOrderView);
    ASSERT_NE(openOrder("PL570002"), nullptr);
    ASSERT_TRUE(answer(Cmd::kMyOrderDetail, detail("PL570002", 1, 2, 6)));
    ASSERT_TRUE(tap(button("Button_44")));
    EXPECT_EQ(requestMember(Cmd::kOrderChange, "type"), "2");
}

// The order seen last is shown until this one arrives, but nothing acts on it.
TEST_F(PiLiangEditImgViewTest, TheOrderSeenBeforeIsNeverPaidCancelledOrDeleted) {
    ASSERT_NE(openOrder("PL570001"), nullptr);
    ASSERT_TRUE(answer(Cmd::kMyOrderDetail, detail("PL570001", 0, 5, 15)));
    PiLiangEditImgView* second = openOrder("PL570009");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(textAt("Panel_dingdanxiangqing/Label_num"), "PL570001");
    EXPECT_FALSE(second->showsItsOrder());
    EXPECT_FALSE(button("Button_45")->isVisible());
    EXPECT_FALSE(button("Button_44")->isVisible());
    // Tap results are ignored, as hidden buttons may refuse them; the proof is that no request
    // goes out and the view does not change.
    const size_t before = sent().count();
    tap(button("Button_44"));
    tap(button("Button_45"));
    EXPECT_EQ(sent().count(), before);
    EXPECT_EQ(currentId(), ViewId::PiLiangEditImgView);
    // An answer about another order does not make the buttons act either.
    ASSERT_TRUE(answer(Cmd::kMyOrderDetail, detail("PL570003", 0, 1, 3)));
    EXPECT_FALSE(button("Button_45")->isVisible());
    // The answer's id has to match the opened order: PL570003 left the pay button hidden, and
    // PL570009 still brings it up afterwards.
    ASSERT_TRUE(answer(Cmd::kMyOrderDetail, detail("PL570009", 0, 1, 3)));
    EXPECT_TRUE(button("Button_45")->isVisible());
    ASSERT_TRUE(tap(button("Button_45")));
    EXPECT_EQ(DataCenter::getInstance()->getOrderPay()->orderId, "PL570009");
}

}  // namespace
}  // namespace tvtest
