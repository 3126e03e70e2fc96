/*
 * Sends real requests through NetHttp to the demo server and checks what five order handlers make
 * of its answers. The test first drives a new order through the server's OrderBook to the point
 * where only its certification photo is missing, then runs one road per request. At the end it
 * looks at the state left behind on both sides: the payment data in DataCenter and the order's
 * status in the book.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrderDemoServerFixture.h"
#include "app/DataCenter.h"
#include "platform/engine/FileUtils.h"
#include "protocol/Cmd.h"
#include "protocol/MyOrderChangeHandler.h"
#include "protocol/MyOrderChangeRes.h"
#include "protocol/MyOrderImageBackHandler.h"
#include "protocol/MyOrderInfoBack.h"
#include "protocol/MyOrderInfoHandler.h"
#include "protocol/MyOrderListHandler.h"
#include "protocol/MyOrderListRes.h"
#include "protocol/MyOrderTrackHandler.h"
#include "protocol/MyOrderTrackRes.h"
#include "protocol/NetHttp.h"
#include "tools/demo-server/OrderBook.h"

namespace tvtest::orderparsers {
namespace {

class MyOrderHandlersDemoServerTest : public OrderDemoServerFixture {
protected:
    // One event for each road below; a road whose event is not registered here could not be heard.
    void SetUp() override {
        OrderDemoServerFixture::SetUp();
        listen({MyOrderListHandler::kMyOrderListSuccess, MyOrderChangeHandler::kMyOrderChange,
                MyOrderTrackHandler::kMyOrderTrackBack, MyOrderInfoHandler::kMyOrderInfoBack,
                MyOrderImageBackHandler::kMyOrderImageBack});
    }
};

// The server's seeded orders of user 57: a finished order (DP201506010001 with 苏苏), a rejected
// one, four on their way, and one service order of each kind.
TEST_F(MyOrderHandlersDemoServerTest, MyOrdersFromTheServer) {
    // Works on the server's own book, without requests, to bring an order from user 57 to 58
    // through payment, acceptance and the sent outfit. Each step is asserted because the next one
    // builds on it.
    tv::demo::OrderBook& book = m_server.state().orders();
    const std::string sent = book.reservePayOrder();
    ASSERT_TRUE(book.submit(sent, 57, 58, {}));
    ASSERT_TRUE(book.markPaid(sent));
    ASSERT_EQ(book.accept(sent, 58), tv::demo::OrderBook::Change::Done);
    ASSERT_EQ(book.sendOutfit(sent, 58, {2001}, "试试"), tv::demo::OrderBook::Change::Done);
    // The upload reads from a path, so a file has to exist before the roads run. Plain text will
    // do, as the picture is not decoded here.
    const std::string photo = tv::FileUtils::getInstance()->writablePath() + "photo.png";
    ASSERT_TRUE(tv::FileUtils::getInstance()->writeStringToFile("picture bytes", photo));
    // The order of the roads matters: the list must still see the new order without its photo, so
    // the upload that changes this comes last.
    const std::vector<Road> roads = {
        {"list",
         [](NetHttp& net) { net.queryMyOrderList(0, 0, 20); },
         {Cmd::kMyOrders},
         MyOrderListHandler::kMyOrderListSuccess,
         with<MyOrderListRes>([sent](const MyOrderListRes& list) {
             // Stops this check before orders[0] is read from a short list. The count includes the
             // order made above, which is expected on top.
             ASSERT_EQ(list.count, 12);
             EXPECT_EQ(list.orders[0].orderId, sent);
             EXPECT_EQ(list.orders[0].uncertified, 1);  // its photo is still to be sent
             const auto row = [&list](const std::string& id) {
                 for (const MyOrderSingle& order : list.orders)
                     if (order.orderId == id) return order;
                 // FAIL() would return without a value and not compile in a lambda that returns an
                 // order. ADD_FAILURE records the missing id and lets the default order go to the
                 // comparison.
                 ADD_FAILURE() << "no row " << id;
                 return MyOrderSingle();
             };
             EXPECT_EQ(row("DP201506020002").status, 4);
             EXPECT_EQ(row("PZ201506050001").orderType, 8);
             EXPECT_DOUBLE_EQ(row("YG201506010001").price, 12.5);
         })},
        {"cancel",
         [](NetHttp& net) { net.queryMyOrderChange("YG201506010001", 1, "late"); },
         {Cmd::kOrderChange},
         MyOrderChangeHandler::kMyOrderChange,
         with<MyOrderChangeRes>([](const MyOrderChangeRes& c) { EXPECT_EQ(c.orderMsg, 1); })},
        {"track",
         [](NetHttp& net) { net.queryMyOrderTrack("DP201506010001"); },
         {Cmd::kOrderTrack},
         MyOrderTrackHandler::kMyOrderTrackBack,
         with<MyOrderTrackRes>([](const MyOrderTrackRes& t) {
             EXPECT_EQ(t.name, "苏苏");
             EXPECT_FLOAT_EQ(t.price, 30);
             // Guards the two indexed reads below; the texts prove that the handler put the
             // people's names into the steps.
             ASSERT_EQ(t.count, 6);
             EXPECT_EQ(t.steps[2].description, "苏苏接单，正在为用户穿搭");
             EXPECT_EQ(t.steps[4].description, "小雅已上传真人秀");
         })},
        {"detail",
         [](NetHttp& net) { net.queryMyOrderInfo("DP201506010001"); },
         {Cmd::kMyOrderDetail},
         MyOrderInfoHandler::kMyOrderInfoBack,
         with<MyOrderInfoBack>([](const MyOrderInfoBack& o) {
             EXPECT_EQ(o.style, "甜美");
             EXPECT_EQ(o.approver, 1002);
             EXPECT_FLOAT_EQ(o.price, 30);
             EXPECT_EQ(o.garmentImages.size(), 3u);
         })},
        {"certification photo",
         [sent, photo](NetHttp& net) { net.queryUpdataImageForRenzheng(sent, photo, 0, ""); },
         {Cmd::kUploadCertification},
         MyOrderImageBackHandler::kMyOrderImageBack,
         with<int>([](const int& stored) { EXPECT_EQ(stored, 1); })},
    };
    runRoads(roads);
    // Left behind by the detail road, since reading a styling order also prepares its payment.
    EXPECT_EQ(DataCenter::getInstance()->m_payProductName, "达人搭配");
    // Read from the server's book, so it proves that the upload moved the order on there and not
    // only that the client heard a 1.
    EXPECT_EQ(book.styling(sent)->status, tv::demo::OrderBook::kAwaitingComment);
}

}  // namespace
}  // namespace tvtest::orderparsers
