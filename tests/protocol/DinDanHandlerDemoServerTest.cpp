/*
 * Sends real requests through NetHttp to a demo server and checks that DinDanHandler turns the
 * answers into the right events and filled records. Each road names a request, the commands that
 * must follow from it in order, the closing event and a check of its data. The payment test
 * follows chains in which one answer leads to the next request. The other test first writes orders
 * in every state into the server's order book, then reads them through the tabs, and only
 * afterwards changes them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "OrderDemoServerFixture.h"
#include "app/DataCenter.h"
#include "protocol/ChuanDaMingRenInfo.h"
#include "protocol/Cmd.h"
#include "protocol/CompleteOrderRes.h"
#include "protocol/DapeiTablePreview.h"
#include "protocol/DapeiYaoQiu.h"
#include "protocol/DarenOrderInfoRes.h"
#include "protocol/DinDanHandler.h"
#include "protocol/MyKaiFangYiGuiRes.h"
#include "protocol/NetHttp.h"
#include "protocol/OrderGMTabRes.h"
#include "protocol/QueryDingdanNeiRong.h"
#include "protocol/SubmitDapeiRes.h"
#include "protocol/WaitingDaPeiRes.h"
#include "protocol/WaitingOrderRes.h"
#include "protocol/WaitingValidateRes.h"
#include "tools/demo-server/OrderBook.h"

namespace tvtest::orderparsers {
namespace {

using Garments = std::vector<std::unique_ptr<MyKaiFangYiGuiRes>>;

class DinDanHandlerDemoServerTest : public OrderDemoServerFixture {
protected:
    void SetUp() override {
        OrderDemoServerFixture::SetUp();
        listen({DinDanHandler::kSubmitDapeiResult, DinDanHandler::kOrderPaySuccess,
                DinDanHandler::kDingdaQueryNeirongRes, DinDanHandler::kYulanDapeiTable,
                DinDanHandler::kOrderGMTab1Data, DinDanHandler::kOrderGMTab2Data,
                DinDanHandler::kOrderGMTab3Data, DinDanHandler::kOrderGMTab4Data,
                DinDanHandler::kAcceptOrderSuccess, DinDanHandler::kJujueOrderSuccess,
                DinDanHandler::kRenzhenOrderSuccess, DinDanHandler::kSubmitDapeiSuccess,
                DinDanHandler::kKaifangYiguiResult});
        // These events hand their record over to the listener, so the fixture is told the type and
        // keeps the object.
        listenAndKeep<ChuanDaMingRenInfo>(DinDanHandler::kChuanDaMingRen);
        listenAndKeep<DarenOrderInfoRes>(DinDanHandler::kDapeiCaozuoQuery);
        listenAndKeep<DarenOrderInfoRes>(DinDanHandler::kDarenOrderInfoData);
        // The outfit request and the recharge are started without naming a star or an amount, so
        // both have to be in DataCenter beforehand.
        auto* requirement = new DapeiYaoQiu();
        requirement->starId = 1001;
        DataCenter::getInstance()->setDapeiYaoqiu(requirement);
        DataCenter::getInstance()->setRechargeMoney(100);
    }

    // Two orders of the celebrity in every state of the desk, the celebrity logged in.
    void seedDesk() {
        using Change = tv::demo::OrderBook::Change;
        // A reference to the server's own book, so the orders made here are what the requests
        // below will find.
        tv::demo::OrderBook& book = m_server.state().orders();
        // Creates a paid order that waits for the celebrity's answer. The steps must run in this
        // order, as each needs the id or the state left by the one before. The checks are EXPECT
        // because an ASSERT cannot return from a lambda that yields a value.
        const auto place = [&book](int requester) {
            const std::string id = book.reservePayOrder();
            EXPECT_TRUE(
                book.submit(id, requester, kCelebrity,
                            {"夏", "约会", "甜美", "学生", "晴", "28", "想要出游穿的", "", ""}));
            EXPECT_TRUE(book.markPaid(id));
            return id;
        };
        // Takes a new order up to the point where the requester has sent a photo back and the
        // celebrity has to certify it.
        const auto dress = [&](int requester) {
            const std::string id = place(requester);
            EXPECT_EQ(book.accept(id, kCelebrity), Change::Done);
            EXPECT_EQ(book.sendOutfit(id, kCelebrity, {2001, 2003}, "很适合你"), Change::Done);
            EXPECT_EQ(book.sendBackPhoto(id, "photo.jpg"), Change::Done);
            return id;
        };
        // Each pass makes four orders, one for each list, which gives eight in all. Requester 57
        // comes second so that this requester's orders are the newest.
        for (const int requester : {1004, 57}) {
            m_toAnswer.push_back(place(requester));
            m_toDress.push_back(place(requester));
            // Accepted but without an outfit, which is the state the dress tab shows.
            EXPECT_EQ(book.accept(m_toDress.back(), kCelebrity), Change::Done);
            m_toCertify.push_back(dress(requester));
            m_finished.push_back(dress(requester));
            // Certifying and then commenting finishes the order; the finished tab later expects
            // commentStatus 1 because of the comment.
            EXPECT_EQ(book.certify(m_finished.back(), kCelebrity, true, ""), Change::Done);
            EXPECT_EQ(book.comment(m_finished.back(), "", 5, "好"), Change::Done);
        }
        // Newest first on the desk: the requester 57's orders come first.
        std::reverse(m_finished.begin(), m_finished.end());
        // The tab requests take no user, so the desk that is shown follows from who is logged in.
        DataCenter::getInstance()->m_userId = kCelebrity;
    }

    static constexpr int kCelebrity = 59;
    // The requester's wardrobe less the two garments it keeps closed.
    static constexpr int kOpenGarments = 16;
    // Two ids each. Index 0 belongs to requester 1004 and index 1 to 57, except in m_finished,
    // which is reversed.
    std::vector<std::string> m_toAnswer, m_toDress, m_toCertify, m_finished;
};

// Wraps a check of one row into a check of a whole tab. The row passed on is the first one, which
// is the newest and so belongs to requester 57.
template <class Row>
DataCheck tabFilled(std::function<void(const Row&)> check) {
    return with<OrderGMTabRes<Row>>([check](const OrderGMTabRes<Row>& tab) {
        // The two seeded here and the server's own ones of the state.
        EXPECT_GE(tab.count, 3);
        // count is the total stated by the server and need not match the rows sent, so equality
        // means that the whole tab arrived in one answer.
        ASSERT_EQ(tab.rows.size(), static_cast<size_t>(tab.count));
        check(*tab.rows[0]);
    });
}

TEST_F(DinDanHandlerDemoServerTest, ThePaymentChains) {
    // A single call has to set off the whole list of commands. Roads with an empty event name must
    // end without one, so what they achieve is looked up after the run.
    const std::vector<Road> roads = {
        {"outfit request",
         [](NetHttp& net) { net.queryDapeiTable(); },
         {Cmd::kStylingOrder, Cmd::kSubmitRequirement, Cmd::kSaveStylingOrder},
         DinDanHandler::kSubmitDapeiResult,
         with<SubmitDapeiRes>([](const SubmitDapeiRes& r) {
             // rfind with position 0 only matches at the start, so this tests the prefix "DP" and
             // leaves the rest of the id open.
             EXPECT_EQ(r.orderId.rfind("DP", 0), 0u) << r.orderId;
             EXPECT_FLOAT_EQ(r.amount, 30);
         })},
        {"recharge",
         [](NetHttp& net) { net.rechargeSaveOrder(""); },
         {Cmd::kRechargeOrder, Cmd::kRecordRecharge},
         DinDanHandler::kOrderPaySuccess,
         with<std::string>([](const std::string& id) { EXPECT_EQ(id, "CZ201506010001"); })},
        {"wardrobe order",
         [](NetHttp& net) { net.queryYiguiOrder(); },
         {Cmd::kWardrobeOrder, Cmd::kWardrobePaid},
         "",
         {}},
        {"wardrobe order saved",
         [](NetHttp& net) { net.saveYiguiOrder(); },
         {Cmd::kSaveWardrobeOrder},
         DinDanHandler::kOrderPaySuccess,
         with<std::string>([](const std::string& id) { EXPECT_EQ(id, "YG201506010001"); })},
        {"pay order",
         [](NetHttp& net) { net.queryPayOrder(); },
         {Cmd::kPayOrder, Cmd::kSavePayOrder},
         "",
         {}},
        {"hidden garments",
         [](NetHttp& net) { net.setYiguiYin(57, 1, "3101"); },
         {Cmd::kHideGarment},
         "",
         {}},
    };
    runRoads(roads);
    // The pay order road raises no event; the id it obtained shows up here instead.
    EXPECT_EQ(DataCenter::getInstance()->m_payOrderId, "PO201506010001");
    // Counted over all six roads: only one of them may call the host's payment.
    EXPECT_EQ(host().count("pay"), 1);
}

TEST_F(DinDanHandlerDemoServerTest, TheOrderAnswersFillEveryRecord) {
    // Has to come before the roads run, since their requests take order ids from the lists it
    // fills.
    seedDesk();
    // The order of the roads matters. The four tabs are read first, because accepting, rejecting
    // and certifying move orders out of the tabs where they are expected. Each action uses an
    // order of its own, so none depends on the outcome of another.
    const std::vector<Road> roads = {
        {"requirement form",
         [](NetHttp& net) { net.queryDingdanYaoqiu(57, 1001); },
         {Cmd::kRequirementOptions},
         DinDanHandler::kDingdaQueryNeirongRes,
         with<QueryDingdanNeiRong>([](const QueryDingdanNeiRong& f) {
             EXPECT_EQ(f.userName, "王小雅");
             EXPECT_EQ(f.hideIds.size(), 2u);
             EXPECT_EQ(f.priorId, "2003");
             EXPECT_FALSE(f.priorImage.empty());
             // Pointers to the lists spare five separate checks; every choice on the form must
             // offer something.
             for (const auto* list :
                  {&f.seasons, &f.occasions, &f.styles, &f.weathers, &f.identities})
                 EXPECT_FALSE(list->empty());
         })},
        {"shop preview",
         [](NetHttp& net) { net.queryDapeiTable(57, 1001); },
         {Cmd::kShopPreview},
         DinDanHandler::kYulanDapeiTable,
         with<DapeiTablePreview>([](const DapeiTablePreview& p) {
             EXPECT_FALSE(p.name.empty());
             EXPECT_FALSE(p.photo.empty());
             // The same 30 that the outfit request to star 1001 is charged in ThePaymentChains.
             EXPECT_FLOAT_EQ(p.price, 30);
         })},
        {"fan show",
         [](NetHttp& net) { net.queryOrderInfo("FS201506001"); },
         {Cmd::kFanShowPage},
         DinDanHandler::kChuanDaMingRen,
         with<ChuanDaMingRenInfo>([](const ChuanDaMingRenInfo& i) {
             EXPECT_FALSE(i.collocationImageUrl.empty());
             EXPECT_FALSE(i.sign_image_id.empty());
             EXPECT_FALSE(i.message.empty());
             EXPECT_FALSE(i.userPhoto.empty());
             EXPECT_FALSE(i.userNickName.empty());
             EXPECT_EQ(i.nick_name, "安若");
             EXPECT_EQ(i.approver, 3001);
             EXPECT_EQ(i.bStarIcon, 1);
             EXPECT_EQ(i.flowers.size(), 8u);
         })},
        {"reply tab",
         [](NetHttp& net) { net.queryDinDanTab1(1, 10); },
         {Cmd::kOrderTabs},
         DinDanHandler::kOrderGMTab1Data,
         tabFilled<WaitingOrderRes>([](const WaitingOrderRes& r) {
             // The wardrobe size counts only what the requester has opened, so the two closed
             // garments are missing here as well.
             EXPECT_EQ(r.amount, 88);
             EXPECT_EQ(r.days, 24);
             EXPECT_EQ(r.apparels, kOpenGarments);
             EXPECT_FALSE(r.demand.empty());
         })},
        {"dress tab",
         [](NetHttp& net) { net.queryDinDanTab2(1, 10); },
         {Cmd::kOrderTabs},
         DinDanHandler::kOrderGMTab2Data,
         tabFilled<WaitingDaPeiRes>([](const WaitingDaPeiRes& r) { EXPECT_EQ(r.applyer, 57); })},
        {"finished tab",
         [](NetHttp& net) { net.queryDinDanTab3(1, 10); },
         {Cmd::kOrderTabs},
         DinDanHandler::kOrderGMTab3Data,
         tabFilled<CompleteOrderRes>([](const CompleteOrderRes& r) {
             EXPECT_FALSE(r.createdate.empty());
             EXPECT_FALSE(r.date.empty());
             EXPECT_EQ(r.commentStatus, 1);
         })},
        {"certification tab",
         [](NetHttp& net) { net.queryDinDanTab4(1, 10); },
         {Cmd::kOrderTabs},
         DinDanHandler::kOrderGMTab4Data,
         tabFilled<WaitingValidateRes>(
             [](const WaitingValidateRes& r) { EXPECT_EQ(r.gridImages.size(), 2u); })},
        {"accept",
         [this](NetHttp& net) { net.acceptOrder(m_toAnswer[0]); },
         {Cmd::kOrderAction},
         DinDanHandler::kAcceptOrderSuccess,
         {}},
        {"reject",
         [this](NetHttp& net) { net.jujueOrder(m_toAnswer[1], "busy"); },
         {Cmd::kOrderAction},
         DinDanHandler::kJujueOrderSuccess,
         {}},
        {"certify",
         [this](NetHttp& net) { net.renzhenOrderNo(m_toCertify[0], "blurred"); },
         {Cmd::kOrderAction},
         DinDanHandler::kRenzhenOrderSuccess,
         {}},
        {"requirement to dress",
         [this](NetHttp& net) { net.acceptDapei(m_toDress[0], kCelebrity); },
         {Cmd::kRequirementToDress},
         DinDanHandler::kDapeiCaozuoQuery,
         with<DarenOrderInfoRes>([](const DarenOrderInfoRes& o) {
             // These are the fifth and sixth entries of the requirement submitted in seedDesk,
             // which shows that the list keeps its order on the way to the record.
             EXPECT_EQ(o.weather, "晴");
             EXPECT_EQ(o.temperature, "28");
         })},
        {"order detail",
         [this](NetHttp& net) { net.queryOrderDetail(m_finished[0]); },
         {Cmd::kOrderDetail},
         DinDanHandler::kDarenOrderInfoData,
         with<DarenOrderInfoRes>([](const DarenOrderInfoRes& o) {
             // Holds only because m_finished was reversed; without that, index 0 would be an order
             // of requester 1004.
             EXPECT_EQ(o.applyerUserId, 57);
             // A finished order has passed through every step, so each step must have left its
             // time, along with the message and the outfit picture.
             for (const std::string* text :
                  {&o.message, &o.outfitImageUrl, &o.createdTime, &o.acceptedTime, &o.dressedTime,
                   &o.certifiedTime, &o.finishedTime})
                 EXPECT_FALSE(text->empty());
             EXPECT_EQ(o.garments.size(), static_cast<size_t>(kOpenGarments));
             // seedDesk sends two garments, 2001 and 2003, with each outfit.
             EXPECT_EQ(o.gridImages.size(), 2u);
         })},
        {"order wardrobe",
         [this](NetHttp& net) { net.lookYigui(m_toDress[0], 6); },
         {Cmd::kOrderWardrobe},
         DinDanHandler::kKaifangYiguiResult,
         with<Garments>([](const Garments& list) {
             // Asserted first, because list[0] is read next.
             ASSERT_EQ(list.size(), static_cast<size_t>(kOpenGarments));
             EXPECT_EQ(list[0]->type, 800020);
             EXPECT_EQ(list[0]->dispose, 1);
         })},
        {"opened wardrobe",
         [](NetHttp& net) { net.queryDapeiYigui(57, 800023); },
         {Cmd::kOpenedWardrobe},
         DinDanHandler::kKaifangYiguiResult,
         with<Garments>([](const Garments& list) { EXPECT_EQ(list.at(0)->prior, 1); })},
        {"outfit",
         [this](NetHttp& net) {
             // Uses the second order to dress. It is still accepted and without an outfit, as the
             // road before only read the first one.
             net.submitDapei(kCelebrity, m_toDress[1], "2001,2002", "", "", "", "", "m");
         },
         {Cmd::kSubmitOutfit},
         DinDanHandler::kSubmitDapeiSuccess,
         {}},
    };
    runRoads(roads);
}

}  // namespace
}  // namespace tvtest::orderparsers
