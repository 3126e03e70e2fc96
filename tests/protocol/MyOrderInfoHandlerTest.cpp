/*
 * Checks how MyOrderInfoHandler reads an order's detail, where the number in orderType picks both
 * the payload struct and the event. Styling and wardrobe orders also write the price and product
 * name into the DataCenter singleton for a later payment, while the other kinds tested leave them
 * alone. The detail() helper builds the answers, and the fixture puts known payment values in
 * place before each test so that any write can be noticed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "app/DataCenter.h"
#include "protocol/Cmd.h"
#include "protocol/MyOrderInfoBack.h"
#include "protocol/MyOrderInfoHandler.h"
#include "protocol/PiLiangEditImgOrderInfo.h"
#include "protocol/SubAccountOrderVo.h"
#include "protocol/YiGuiOrderVo.h"
#include "protocol/YingZiOrderInfoVo.h"

namespace tvtest::orderparsers {
namespace {

class MyOrderInfoHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({MyOrderInfoHandler::kSubAccountOrderInfo, MyOrderInfoHandler::kPiLiangEditImgInfo,
                MyOrderInfoHandler::kYingziOrderInfo, MyOrderInfoHandler::kMyOrderInfoBack,
                MyOrderInfoHandler::kYiGuiOrderInfoData});
        // DataCenter outlives each test, so the values are set anew here. Neither 1 nor "before"
        // occurs in the answers, so finding them later means the handler wrote nothing.
        user().setPayMoney(1);
        user().setPayProductName("before");
    }

    static DataCenter& user() { return *DataCenter::getInstance(); }

    MyOrderInfoHandler m_handler;
};

// Joins raw JSON without escaping, so info must be a complete value and extra must begin with a
// comma. For example, detail(5, "{}") gives {"responseCode":1,"orderType":5,"ordresInfo":{}}.
// Fields in extra land beside ordresInfo, not inside it. The spelling of that key is part of the
// format and has to stay.
std::string detail(int orderType, const std::string& info, const std::string& extra = "") {
    return R"({"responseCode":1,"orderType":)" + std::to_string(orderType) + R"(,"ordresInfo":)" +
           info + extra + "}";
}

TEST_F(MyOrderInfoHandlerTest, EveryKindOfOrder) {
    // Types 4, 7, 8, 9 and 10 each have their own struct and event, so a listener may cast the
    // payload by event name alone. Type 5 is not among them and is claimed with neither an event
    // nor a text. A new kind needs a row here and its event in SetUp.
    const std::vector<AnswerRow> rows = {
        {"sub-account",
         Cmd::kMyOrderDetail,
         detail(4, R"({"status":1,"orderId":"S","createtime":"c","ordertime":"o","mobile":"m",
             "price":99.9})"),
         MyOrderInfoHandler::kSubAccountOrderInfo,
         with<SubAccountOrderVo>([](const SubAccountOrderVo& o) {
             EXPECT_EQ(o.status, 1);
             EXPECT_EQ(o.orderId, "S");
             EXPECT_EQ(o.createtime, "c");
             EXPECT_EQ(o.ordertime, "o");
             EXPECT_EQ(o.mobile, "m");
             // The int price drops the fraction: 99.9 becomes 99, not 100.
             EXPECT_EQ(o.price, 99);
         }),
         "",
         {}},
        {"batch cut-out",
         Cmd::kMyOrderDetail,
         detail(7, R"({"status":2,"orderId":"B","ordertime":"o","price":-4.5,"imageNum":3,
             "unitprice":2})"),
         MyOrderInfoHandler::kPiLiangEditImgInfo,
         with<PiLiangEditImgOrderInfo>([](const PiLiangEditImgOrderInfo& o) {
             EXPECT_EQ(o.status, 2);
             EXPECT_EQ(o.orderId, "B");
             EXPECT_EQ(o.ordertime, "o");
             // Rounding down would give -5 here; the negative price is what tells the two apart.
             EXPECT_EQ(o.price, -4) << "toward zero";
             EXPECT_EQ(o.imageNum, 3);
             EXPECT_EQ(o.unitprice, 2);
         }),
         "",
         {}},
        {"paid photo",
         Cmd::kMyOrderDetail,
         detail(8, R"({"orderId":"P","ordertime":"o","price":60.0,"number":3,"cost":20.7,
             "cusphoto":"cp","cusname":"cn","status":7})"),
         MyOrderInfoHandler::kYingziOrderInfo,
         with<YingZiOrderInfoVo>([](const YingZiOrderInfoVo& o) {
             EXPECT_EQ(o.orderId, "P");
             EXPECT_EQ(o.ordertime, "o");
             EXPECT_EQ(o.price, 60);
             EXPECT_EQ(o.number, 3);
             // Cut like the price, from 20.7 to 20.
             EXPECT_EQ(o.cost, 20);
             EXPECT_EQ(o.cusphoto, "cp");
             EXPECT_EQ(o.cusname, "cn");
             EXPECT_EQ(o.status, 7);
         }),
         "",
         {}},
        {"styling",
         Cmd::kMyOrderDetail,
         detail(9, R"({"status":3,"identification":1,"createDate":"cd","date":"d","season":"s",
             "occasion":"o","identity":"i","demand":"de","approver":8,"NAME":"N","photo":"p",
             "price":30.0,"message":"m","collocationImageUrl":"c","packageType":"gold"})",
                R"(,"apparelImageUrlList":[{"imageUrl":"g1"},7,{"imageUrl":"g2"}])"),
         MyOrderInfoHandler::kMyOrderInfoBack,
         with<MyOrderInfoBack>([](const MyOrderInfoBack& o) {
             EXPECT_EQ(o.status, 3);
             EXPECT_EQ(o.identification, 1);
             EXPECT_EQ(o.createDate, "cd");
             EXPECT_EQ(o.date, "d");
             EXPECT_EQ(o.season, "s");
             EXPECT_EQ(o.occasion, "o");
             // The body has no style, so the placeholder text appears instead of an empty string.
             EXPECT_EQ(o.style, "no style");
             EXPECT_EQ(o.identity, "i");
             EXPECT_EQ(o.demand, "de");
             EXPECT_EQ(o.approver, 8);
             // Filled from the upper-case key NAME.
             EXPECT_EQ(o.name, "N");
             EXPECT_EQ(o.photo, "p");
             // Styling orders keep the price as a floating-point number, unlike the int prices of
             // the other kinds.
             EXPECT_FLOAT_EQ(o.price, 30);
             EXPECT_EQ(o.message, "m");
             EXPECT_EQ(o.collocationImageUrl, "c");
             // The pictures come from the list beside ordresInfo. The stray 7 becomes an empty
             // string instead of being dropped, so g2 keeps its index 2.
             EXPECT_EQ(o.garmentImages, (std::vector<std::string>{"g1", "", "g2"}));
         }),
         "",
         {}},
        {"wardrobe",
         Cmd::kMyOrderDetail,
         detail(10, R"({"status":1,"orderId":"W","ordertime":"o","packageType":"silver",
             "effectivePeriod":"1y","price":25})"),
         MyOrderInfoHandler::kYiGuiOrderInfoData,
         with<YiGuiOrderVo>([](const YiGuiOrderVo& o) {
             EXPECT_EQ(o.status, 1);
             EXPECT_EQ(o.orderId, "W");
             EXPECT_EQ(o.ordertime, "o");
             EXPECT_EQ(o.packageType, "silver");
             EXPECT_EQ(o.effectivePeriod, "1y");
             EXPECT_EQ(o.price, 25);
         }),
         "",
         {}},
        {"kind not listed", Cmd::kMyOrderDetail, detail(5, "{}"), "", {}, "", {}},
        {"without detail",
         Cmd::kMyOrderDetail,
         R"({"responseCode":1,"orderType":4})",
         MyOrderInfoHandler::kSubAccountOrderInfo,
         with<SubAccountOrderVo>([](const SubAccountOrderVo& o) {
             // An answer without ordresInfo still sends the event of its type, so the screen has
             // to cope with an order full of defaults.
             EXPECT_EQ(o.orderId, "");
             EXPECT_EQ(o.price, 0);
         }),
         "",
         {}},
        {"refused",
         Cmd::kMyOrderDetail,
         R"({"responseCode":0,"responseMsg":"no"})",
         "",
         {},
         "no",
         {}},
    };
    runRows(m_handler, rows);
}

TEST_F(MyOrderInfoHandlerTest, StylingAndWardrobeDetailsPrepareThePayment) {
    // No payload check is needed here, since only the side effect on DataCenter counts.
    offer(m_handler, Cmd::kMyOrderDetail, detail(9, R"({"price":30.0,"packageType":"gold"})"));
    EXPECT_FLOAT_EQ(user().m_payMoney, 30);
    EXPECT_EQ(user().m_payProductName, "gold");

    // The wardrobe price is cut before it is stored: 25.8 is paid as 25, the same amount the
    // order's int price shows.
    offer(m_handler, Cmd::kMyOrderDetail, detail(10, R"({"price":25.8,"packageType":"silver"})"));
    EXPECT_FLOAT_EQ(user().m_payMoney, 25) << "the whole price the order shows";
    EXPECT_EQ(user().m_payProductName, "silver");

    // The price 99 differs from the stored 25, so a write by either kind would show.
    offer(m_handler, Cmd::kMyOrderDetail, detail(4, R"({"price":99.0})"));
    offer(m_handler, Cmd::kMyOrderDetail, detail(8, R"({"price":99.0})"));
    EXPECT_FLOAT_EQ(user().m_payMoney, 25) << "other kinds leave the payment alone";
}

TEST_F(MyOrderInfoHandlerTest, ClaimsOnlyItsCommandAndBadBodiesQuietly) {
    for (const int mainCMD : {Cmd::kOrderTrack, Cmd::kOrderPhotosBack})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    expectClaimedQuietly(m_handler, {Cmd::kMyOrderDetail}, unreadableBodies());
    expectClaimedQuietly(m_handler, {Cmd::kMyOrderDetail}, nonObjectRoots());
    // The type must be a JSON integer. Neither the text "9" nor 9.0 is taken for a styling order,
    // although both look like 9.
    expectClaimedQuietly(m_handler, {Cmd::kMyOrderDetail},
                         {R"({"responseCode":1,"orderType":"9","ordresInfo":{}})",
                          R"({"responseCode":1,"orderType":9.0})"});
    // Still the value from SetUp, so none of the bad bodies touched the payment.
    EXPECT_FLOAT_EQ(user().m_payMoney, 1);
}

}  // namespace
}  // namespace tvtest::orderparsers
