/*
 * Plays a stylist's way from an order's detail to the outfit submission on a screen fixture: views
 * are opened by id, canned JSON answers are fed in, widgets are tapped by path, and labels,
 * requests and the current view are checked. The order's requirement passes between screens
 * through the DataCenter singleton, which the outfit description empties when it opens. Screens
 * stack up in the order they are opened, so the tests open the desk first wherever they check the
 * way back to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/DataCenter.h"
#include "app/ViewIds.h"
#include "app/ViewManger.h"
#include "orders/DarenOrderInfoView.h"
#include "protocol/Cmd.h"
#include "protocol/DarenOrderInfoRes.h"
#include "support/ScreenFixture.h"

namespace {

// The order id is fixed at DP1, so a view must be opened for DP1 to match this answer. The name
// goes into the JSON unescaped and must hold no quote or backslash.
std::string detail(const std::string& name, int openGarments) {
    std::string garments;
    // The comma goes before each garment but the first, so 0 gives an empty list and 2 gives
    // g0.png and g1.png.
    for (int i = 0; i < openGarments; ++i)
        garments += std::string(i ? "," : "") + R"({"imageUrl":"http://demo.test/images/g)" +
                    std::to_string(i) + R"(.png"})";
    return R"({"responseCode":1,"responseMsg":"","applyerUserId":57,"toBeAcceptedOrderDetails":)"
           R"({"photo":"","nick_name":")" +
           name +
           R"(","orderId":"DP1","season":"夏天","occasion":"约会","style":"甜美","identity":"学生",)"
           R"("weaher":"晴","temperature":"28","demand":"d","message":"","collocationImageUrl":"",)"
           R"("createDate":"2015-06-01 09:12:00","date":"2015-06-03 18:40:00"},)"
           R"("orderDynamiCrecordList":[],"apparelList":[)" +
           garments + R"(],"tColCollocationGongGeList":[]})";
}

class StylistOrderScreensTest : public tvtest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        standIn({ViewId::OrderGMView, ViewId::DapeiCaoZuoView});
        // The stylist logs in as 58, not as the applicant, who is 57 in detail().
        logIn(58);
    }
    // For views that take more than one value. The frame run after showView lets the switch happen
    // before current() is read.
    ViewBase* openWith(int viewId, const tv::ValueVector& values) {
        ViewManger::getInstance()->showView(viewId, values);
        step();
        return current();
    }
};

// A second answer replaces (and frees) the first record.
TEST_F(StylistOrderScreensTest, TheDetailShowsTheLastAnswerAndNineOfItsOpenGarments) {
    open(ViewId::OrderGMView);
    // The first value is 2 here, where the test goes on to dressing, and 1 in the accepting test.
    auto* detail92 = dynamic_cast<DarenOrderInfoView*>(
        openWith(ViewId::DarenOrderInfoView, tv::ValueVector{tv::Value(2), tv::Value("DP1")}));
    ASSERT_NE(detail92, nullptr);
    ASSERT_TRUE(answer(Cmd::kOrderDetail, detail("小雅", 3)));
    // Both name and count differ from the first answer, so leftovers would show: appended garments
    // would make 23, not 20.
    ASSERT_TRUE(answer(Cmd::kOrderDetail, detail("小美", 20)));
    EXPECT_EQ(textAt("Panel_1_0/Label_name"), "小美");
    EXPECT_EQ(detail92->orderInfo()->garments.size(), 20u);
    // The label counts all 20 garments while the panel gets nine children, so the limit applies to
    // what is drawn and not to the stored record.
    EXPECT_EQ(textAt("Panel_70/Label_83"), "TA的开放衣柜共20件");
    EXPECT_EQ(widgetAt("Panel_70/ScrollView_fushi/Panel_center")->childrenCount(), 9u);

    // Dressing replaces this screen by the composition, so back returns to the desk.
    ASSERT_TRUE(tap("Panel_70/ScrollView_liucheng/Panel_anniu/Button_chuanda"));
    EXPECT_EQ(currentId(), ViewId::DapeiCaoZuoView);
    pressBack();
    EXPECT_EQ(currentId(), ViewId::OrderGMView);
}

TEST_F(StylistOrderScreensTest, AcceptingFromTheDetailGoesBackToTheDeskAtOnce) {
    open(ViewId::OrderGMView);
    openWith(ViewId::DarenOrderInfoView, tv::ValueVector{tv::Value(1), tv::Value("DP1")});
    ASSERT_TRUE(answer(Cmd::kOrderDetail, detail("小雅", 3)));
    ASSERT_TRUE(tap("Panel_70/ScrollView_liucheng/Panel_anniu/Button_jieshou"));
    // The order action is never answered here: the tap alone must send it and leave the screen.
    EXPECT_EQ(requestMember(Cmd::kOrderAction, "orderId"), "DP1");
    EXPECT_EQ(currentId(), ViewId::OrderGMView);
}

// --- gift words

TEST_F(StylistOrderScreensTest, TheOutfitGoesInTopIdAndTheRequirementIsUsedUp) {
    auto record = std::make_unique<DarenOrderInfoRes>();
    record->orderId = "DP1";
    record->name = "小雅";
    record->weather = "晴朗";
    // Puts the requirement where the description looks for it, without going through the detail
    // screen. Ownership moves to DataCenter, so record is null from here on.
    DataCenter::getInstance()->m_darenOrderInfo = std::move(record);
    DataCenter::getInstance()->m_dapeiImages = {"http://demo.test/images/a.png"};
    // Both screens lie under the description, so going back a single step would end on the
    // composition and fail the last check.
    open(ViewId::OrderGMView);
    open(ViewId::DapeiCaoZuoView);
    openWith(ViewId::DapeiCaoZuoDescView,
             tv::ValueVector{tv::Value("DP1"), tv::Value("2001,2002,2009")});
    // The record is gone from DataCenter but the labels below still show its values, so the view
    // must fill them as it opens.
    EXPECT_EQ(DataCenter::getInstance()->m_darenOrderInfo, nullptr);
    EXPECT_EQ(textAt("ScrollView_center/Panel_1/Label_name"), "小雅");
    EXPECT_EQ(textAt("ScrollView_center/Panel_1/Label_tianqi1"), "晴朗");
    EXPECT_EQ(textAt("ScrollView_center/Panel_1/Label_dingdanhao1"), "DP1");
    ASSERT_TRUE(tap("ScrollView_center/Button_29_0"));
    // The ids travel as one comma-separated list in a single member; the other garment members are
    // sent empty, not left for the server to guess.
    EXPECT_EQ(requestMember(Cmd::kSubmitOutfit, "topId"), "2001,2002,2009");
    for (const char* empty : {"pantsId", "skirtId", "shoesId", "ornamentId", "message"})
        EXPECT_EQ(requestMember(Cmd::kSubmitOutfit, empty), "") << empty;
    ASSERT_TRUE(answer(Cmd::kSubmitOutfit, R"({"responseCode":1,"responseMsg":""})"));
    EXPECT_EQ(currentId(), ViewId::OrderGMView);  // past the composition
}

// Reached before the requirement arrived (or with one of another order): the labels stay as
// laid out.
TEST_F(StylistOrderScreensTest, WithoutTheOrdersRequirementTheLabelsStayAsLaidOut) {
    // The first pass supplies no record, the second one for DP9 while the view is opened for DP1.
    for (const bool otherOrder : {false, true}) {
        SCOPED_TRACE(otherOrder);
        if (otherOrder) {
            auto record = std::make_unique<DarenOrderInfoRes>();
            record->orderId = "DP9";
            record->name = "别人";
            DataCenter::getInstance()->m_darenOrderInfo = std::move(record);
        }
        openWith(ViewId::DapeiCaoZuoDescView, tv::ValueVector{tv::Value("DP1"), tv::Value("1")});
        EXPECT_EQ(textAt("ScrollView_center/Panel_1/Label_name"), "");
        // A record of another order is dropped as well, so it can't turn up on a later screen.
        EXPECT_EQ(DataCenter::getInstance()->m_darenOrderInfo, nullptr);
        close(ViewId::DapeiCaoZuoDescView);
    }
}

}  // namespace
