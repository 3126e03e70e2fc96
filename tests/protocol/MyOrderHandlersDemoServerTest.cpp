#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrderDemoServerFixture.h"
#include "app/DataCenter.h"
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

namespace tvtest::orderparsers {
namespace {

class MyOrderHandlersDemoServerTest : public OrderDemoServerFixture {
protected:
    void SetUp() override {
        OrderDemoServerFixture::SetUp();
        listen({MyOrderListHandler::kMyOrderListSuccess, MyOrderChangeHandler::kMyOrderChange,
                MyOrderTrackHandler::kMyOrderTrackBack, MyOrderInfoHandler::kMyOrderInfoBack,
                MyOrderImageBackHandler::kMyOrderImageBack});
    }
};

TEST_F(MyOrderHandlersDemoServerTest, MyOrdersFromTheServer) {
    const std::vector<Road> roads = {
        {"list",
         [](NetHttp& net) { net.queryMyOrderList(0, 1, 10); },
         {Cmd::kMyOrders},
         MyOrderListHandler::kMyOrderListSuccess,
         with<MyOrderListRes>([](const MyOrderListRes& list) {
             ASSERT_EQ(list.count, 3);
             EXPECT_EQ(list.orders[0].commented, 0);
             EXPECT_EQ(list.orders[1].orderType, 10);
             EXPECT_DOUBLE_EQ(list.orders[1].price, 12.5);
             EXPECT_EQ(list.orders[2].uncertified, 1);
         })},
        {"cancel",
         [](NetHttp& net) { net.queryMyOrderChange("DP201506010001", 1, "late"); },
         {Cmd::kOrderChange},
         MyOrderChangeHandler::kMyOrderChange,
         with<MyOrderChangeRes>([](const MyOrderChangeRes& c) { EXPECT_EQ(c.orderMsg, 1); })},
        {"track",
         [](NetHttp& net) { net.queryMyOrderTrack("DP201506010001"); },
         {Cmd::kOrderTrack},
         MyOrderTrackHandler::kMyOrderTrackBack,
         with<MyOrderTrackRes>([](const MyOrderTrackRes& t) {
             EXPECT_EQ(t.name, "林青");
             EXPECT_FLOAT_EQ(t.price, 30);
             ASSERT_EQ(t.count, 5);
             EXPECT_EQ(t.steps[2].description, "林青接单，正在为用户穿搭");
             EXPECT_EQ(t.steps[4].description, "林青青已上传真人秀");
         })},
        {"detail",
         [](NetHttp& net) { net.queryMyOrderInfo("DP201506010001"); },
         {Cmd::kMyOrderDetail},
         MyOrderInfoHandler::kMyOrderInfoBack,
         with<MyOrderInfoBack>([](const MyOrderInfoBack& o) {
             EXPECT_EQ(o.style, "甜美");
             EXPECT_EQ(o.approver, 1001);
             EXPECT_FLOAT_EQ(o.price, 30);
             EXPECT_EQ(o.garmentImages.size(), 2u);
         })},
        {"certification photo",
         [](NetHttp& net) { net.queryUpdataImageForRenzheng("DP201506010001", "", 4.5f, "good"); },
         {Cmd::kUploadCertification},
         MyOrderImageBackHandler::kMyOrderImageBack,
         with<int>([](const int& stored) { EXPECT_EQ(stored, 1); })},
    };
    runRoads(roads);
    EXPECT_EQ(DataCenter::getInstance()->m_payProductName, "名人搭配");
}

}  // namespace
}  // namespace tvtest::orderparsers
