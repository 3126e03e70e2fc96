/*
 * Plays canned answers for the order desk to a DinDanHandler: the four tabs, the actions on an
 * order, the requirement and detail records, and the opened wardrobes. Most cases are table rows
 * run by runRows, which compares the event, its data and the message shown. The sub-command picks
 * the tab, and the tag brings back what the answer itself lacks, such as the page or the action.
 * Further tests cover the ownership of records nobody listens for, the log lines and which
 * commands are claimed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ParserFixture.h"
#include "app/EventCenter.h"
#include "protocol/Cmd.h"
#include "protocol/CompleteOrderRes.h"
#include "protocol/DarenOrderInfoRes.h"
#include "protocol/DinDanHandler.h"
#include "protocol/MyKaiFangYiGuiRes.h"
#include "protocol/OrderGMTabRes.h"
#include "protocol/WaitingDaPeiRes.h"
#include "protocol/WaitingOrderRes.h"
#include "protocol/WaitingValidateRes.h"
#include "support/LogCapture.h"

namespace tvtest::orderparsers {
namespace {

using Texts = std::vector<std::string>;
using Garments = std::vector<std::unique_ptr<MyKaiFangYiGuiRes>>;

class DinDanHandlerManageTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({DinDanHandler::kOrderGMTab1Data, DinDanHandler::kOrderGMTab2Data,
                DinDanHandler::kOrderGMTab3Data, DinDanHandler::kOrderGMTab4Data,
                DinDanHandler::kAcceptOrderSuccess, DinDanHandler::kJujueOrderSuccess,
                DinDanHandler::kRenzhenOrderSuccess, DinDanHandler::kSubmitDapeiSuccess,
                DinDanHandler::kKaifangYiguiResult});
        // The listener becomes the owner of these two records, unlike the data of the events
        // above, so they are registered by type and kept.
        listenAndKeep<DarenOrderInfoRes>(DinDanHandler::kDapeiCaozuoQuery);
        listenAndKeep<DarenOrderInfoRes>(DinDanHandler::kDarenOrderInfoData);
    }

    DinDanHandler m_handler;
};

// One row with the fields of several tabs, so that a tab reading the wrong field is noticed:
// datediff1 is 3 and datediff2 is 4. The empty nick_name must make the handler fall back to "Nan".
const char* const kRow = R"({"photo":"p","nick_name":"","name":"Nan","demand":"d","orderId":"O-1",
    "datediff1":3,"datediff2":4,"transactionAmount":99.9,"apparels":6,"applyer":12,
    "collocationImageUrl":"c","createdate":"2015-01-02","date":"2015-01-05","commentStatus":1})";

// Builds a tab answer around a list of orders. extra is pasted in directly after the list, so it
// has to start with its own comma. The count of 40 is fixed and deliberately unrelated to the
// number of rows.
std::string tabBody(const std::string& orders, const std::string& extra = "") {
    return R"({"responseCode":1,"count":40,"orders":)" + orders + extra + "}";
}

TEST_F(DinDanHandlerManageTest, TheFourOrderTabs) {
    // The leading 5 is no object and must be skipped, which leaves two rows.
    const std::string twoRows = std::string("[5,") + kRow + "," + kRow + "]";
    // The last two fields of a row are the sub-command and the tag. Sub-commands and events are
    // not numbered alike: 1 and 2 lead to the events of tabs 1 and 2, but 7 leads to that of tab 3
    // and 3 to that of tab 4. The tag becomes the page stored in every row.
    const std::vector<AnswerRow> rows = {
        {"reply tab",
         Cmd::kOrderTabs,
         tabBody(twoRows),
         DinDanHandler::kOrderGMTab1Data,
         with<OrderGMTabRes<WaitingOrderRes>>([](const OrderGMTabRes<WaitingOrderRes>& tab) {
             // Taken from the answer and not counted from the two rows.
             EXPECT_EQ(tab.count, 40);
             ASSERT_EQ(tab.rows.size(), 2u);
             const WaitingOrderRes& row = *tab.rows[0];
             EXPECT_EQ(row.photo, "p");
             EXPECT_EQ(row.name, "Nan");
             EXPECT_EQ(row.demand, "d");
             EXPECT_EQ(row.page, 3);
             EXPECT_EQ(row.orderId, "O-1");
             EXPECT_EQ(row.days, 3);
             // The fraction of 99.9 is cut off, not rounded up.
             EXPECT_EQ(row.amount, 99);
             EXPECT_EQ(row.apparels, 6);
         }),
         "",
         {},
         1,
         "3"},
        {"dress tab",
         Cmd::kOrderTabs,
         tabBody(twoRows),
         DinDanHandler::kOrderGMTab2Data,
         with<OrderGMTabRes<WaitingDaPeiRes>>([](const OrderGMTabRes<WaitingDaPeiRes>& tab) {
             ASSERT_EQ(tab.rows.size(), 2u);
             // The second row is looked at to show that the page is set on all rows and not just
             // on the first.
             EXPECT_EQ(tab.rows[1]->page, 2);
             // This tab takes its days from datediff2, where the reply tab uses datediff1.
             EXPECT_EQ(tab.rows[1]->days, 4);
             EXPECT_EQ(tab.rows[1]->applyer, 12);
         }),
         "",
         {},
         2,
         "2"},
        {"finished tab",
         Cmd::kOrderTabs,
         tabBody(std::string("[") + kRow + "]"),
         DinDanHandler::kOrderGMTab3Data,
         with<OrderGMTabRes<CompleteOrderRes>>([](const OrderGMTabRes<CompleteOrderRes>& tab) {
             ASSERT_EQ(tab.rows.size(), 1u);
             const CompleteOrderRes& row = *tab.rows[0];
             EXPECT_EQ(row.collocationImageUrl, "c");
             EXPECT_EQ(row.name, "Nan");
             EXPECT_EQ(row.createdate, "2015-01-02");
             EXPECT_EQ(row.amount, 99);
             // No field of kRow holds this value, so it does not come from the answer.
             EXPECT_EQ(row.fixed, 50);
             EXPECT_EQ(row.page, 0) << "a tag that is no number";
             EXPECT_EQ(row.date, "2015-01-05");
             EXPECT_EQ(row.commentStatus, 1);
             EXPECT_EQ(row.photo, "p");
         }),
         "",
         {},
         7,
         "page"},
        {"certification tab",
         Cmd::kOrderTabs,
         tabBody(R"([{"orderId":"A","nick_name":"","name":"N"},{"orderId":"B"},{"orderId":"A"}])",
                 R"(,"gonggeList":[{"orderId":"A","imageUrl":"a1"},{"orderId":"B","imageUrl":"b1"},
                     {"orderId":"Z","imageUrl":"z1"},3,{"orderId":"A","imageUrl":"a2"}])"),
         DinDanHandler::kOrderGMTab4Data,
         with<OrderGMTabRes<WaitingValidateRes>>([](const OrderGMTabRes<WaitingValidateRes>& tab) {
             ASSERT_EQ(tab.rows.size(), 3u);
             EXPECT_TRUE(tab.rows[0]->flag);
             EXPECT_EQ(tab.rows[0]->name, "") << "no fall-back to the name here";
             // Pictures arrive in a separate list and are matched by order id. Order A collects a1
             // and a2 although b1 and others lie between them; the picture of the unknown order Z
             // and the bare 3 are dropped.
             EXPECT_EQ(tab.rows[0]->gridImages, (Texts{"a1", "a2"}));
             EXPECT_EQ(tab.rows[1]->gridImages, (Texts{"b1"}));
             // This row repeats order id A. The pictures go to the first row with the id, so the
             // repetition gets none.
             EXPECT_TRUE(tab.rows[2]->gridImages.empty());
             EXPECT_EQ(tab.rows[2]->page, 1);
         }),
         "",
         {},
         3,
         "1"},
        {"tab without orders",
         Cmd::kOrderTabs,
         R"({"responseCode":1,"orders":{}})",
         DinDanHandler::kOrderGMTab1Data,
         with<OrderGMTabRes<WaitingOrderRes>>([](const OrderGMTabRes<WaitingOrderRes>& tab) {
             // An object in place of the array counts as no orders. The event is still raised,
             // with an empty tab, so that listeners learn the request is over.
             EXPECT_EQ(tab.count, 0);
             EXPECT_TRUE(tab.rows.empty());
         }),
         "",
         {},
         1},
        {"tab refused",
         Cmd::kOrderTabs,
         R"({"responseCode":0,"responseMsg":"later"})",
         "",
         {},
         "later",
         {},
         2},
        {"whole-number amount",
         Cmd::kOrderTabs,
         tabBody(R"([{"transactionAmount":40}])"),
         DinDanHandler::kOrderGMTab1Data,
         with<OrderGMTabRes<WaitingOrderRes>>([](const OrderGMTabRes<WaitingOrderRes>& tab) {
             EXPECT_EQ(tab.rows.at(0)->amount, 40);
         }),
         "",
         {},
         1},
        {"amount beyond int",
         Cmd::kOrderTabs,
         tabBody(R"([{"transactionAmount":3e20},{"transactionAmount":-3e20}])"),
         DinDanHandler::kOrderGMTab3Data,
         with<OrderGMTabRes<CompleteOrderRes>>([](const OrderGMTabRes<CompleteOrderRes>& tab) {
             // Amounts outside the range of int are held at its limits instead of being converted,
             // which would be undefined in C++.
             EXPECT_EQ(tab.rows.at(0)->amount, 2147483647);
             // Written as a subtraction because 2147483648 does not fit an int, so the negated
             // literal would have a wider type.
             EXPECT_EQ(tab.rows.at(1)->amount, -2147483647 - 1);
         }),
         "",
         {},
         7},
    };
    runRows(m_handler, rows);
}

TEST_F(DinDanHandlerManageTest, OrderActionsAndOutfitSubmission) {
    const std::string ok = R"({"responseCode":1})";
    // All four actions share one command and one kind of answer, so only the tag tells which event
    // to raise. Passing and failing a certification raise the same event. An unknown tag raises
    // nothing and shows nothing. For the outfit, code 2 is a refusal just as 0 is elsewhere.
    const std::vector<AnswerRow> rows = {
        {"accept",
         Cmd::kOrderAction,
         ok,
         DinDanHandler::kAcceptOrderSuccess,
         {},
         "",
         {},
         -1,
         "doAcceptOrder"},
        {"reject",
         Cmd::kOrderAction,
         ok,
         DinDanHandler::kJujueOrderSuccess,
         {},
         "",
         {},
         -1,
         "doRejectOrder"},
        {"pass",
         Cmd::kOrderAction,
         ok,
         DinDanHandler::kRenzhenOrderSuccess,
         {},
         "",
         {},
         -1,
         "doAuthenticatePass"},
        {"fail",
         Cmd::kOrderAction,
         ok,
         DinDanHandler::kRenzhenOrderSuccess,
         {},
         "",
         {},
         -1,
         "doAuthenticateUnPass"},
        {"unknown action", Cmd::kOrderAction, ok, "", {}, "", {}, -1, "doSomething"},
        {"action refused",
         Cmd::kOrderAction,
         R"({"responseCode":0,"responseMsg":"taken"})",
         "",
         {},
         "taken",
         {},
         -1,
         "doAcceptOrder"},
        {"outfit", Cmd::kSubmitOutfit, ok, DinDanHandler::kSubmitDapeiSuccess, {}, "", {}},
        {"outfit refused",
         Cmd::kSubmitOutfit,
         R"({"responseCode":2,"responseMsg":"bad"})",
         "",
         {},
         "bad",
         {}},
    };
    runRows(m_handler, rows);
}

TEST_F(DinDanHandlerManageTest, RequirementTakenForDressing) {
    // Only the first entry of the array is used. If it is missing or no object, nothing is raised
    // and no message appears; with [1,{}] the handler does not move on to the second entry.
    const std::vector<AnswerRow> rows = {
        {"requirement",
         Cmd::kRequirementToDress,
         R"({"responseCode":1,"tColCollOrderMap":[{"photo":"p","nick_name":"n","orderId":"O",
             "season":"s","occasion":"o","style":"st","identity":"i","weaher":"w",
             "temperature":"20","demand":"d","message":"m","createDate":"2015-01-01 10:00"},{}]})",
         DinDanHandler::kDapeiCaozuoQuery,
         with<DarenOrderInfoRes>([](const DarenOrderInfoRes& o) {
             // The answer names no requester, and -1 marks that as unknown.
             EXPECT_EQ(o.applyerUserId, -1);
             EXPECT_EQ(o.photo, "p");
             EXPECT_EQ(o.name, "n");
             EXPECT_EQ(o.orderId, "O");
             EXPECT_EQ(o.season, "s");
             EXPECT_EQ(o.occasion, "o");
             EXPECT_EQ(o.style, "st");
             EXPECT_EQ(o.identity, "i");
             // The key in the answer is spelled "weaher", and the handler has to read it in that
             // spelling.
             EXPECT_EQ(o.weather, "w");
             EXPECT_EQ(o.temperature, "20");
             EXPECT_EQ(o.demand, "d");
             EXPECT_EQ(o.message, "") << "the requirement carries no message";
             // Stays empty although the answer has a createDate; only the order detail fills the
             // dates.
             EXPECT_EQ(o.createdDate, "");
         }),
         "",
         {}},
        {"empty map",
         Cmd::kRequirementToDress,
         R"({"responseCode":1,"tColCollOrderMap":[]})",
         "",
         {},
         "",
         {}},
        {"first entry no object",
         Cmd::kRequirementToDress,
         R"({"responseCode":1,"tColCollOrderMap":[1,{}]})",
         "",
         {},
         "",
         {}},
        {"map no array",
         Cmd::kRequirementToDress,
         R"({"responseCode":1,"tColCollOrderMap":{}})",
         "",
         {},
         "",
         {}},
        {"refused",
         Cmd::kRequirementToDress,
         R"({"responseCode":0,"responseMsg":"no"})",
         "",
         {},
         "no",
         {}},
    };
    runRows(m_handler, rows);
}

TEST_F(DinDanHandlerManageTest, OrderDetailWithItsTrack) {
    // Twenty garments, g0 to g19, followed by a 7 that must be skipped. Each object ends with a
    // comma, so the closing entry also keeps the JSON valid.
    std::string garments = "[";
    for (int i = 0; i < 20; ++i) garments += R"({"imageUrl":"g)" + std::to_string(i) + R"("},)";
    garments += "7]";
    // Twelve pictures, n0 to n11, and a text in place of an object: more than the record takes.
    std::string grid = "[";
    for (int i = 0; i < 12; ++i) grid += R"({"imageUrl":"n)" + std::to_string(i) + R"("},)";
    grid += R"("x"])";
    // In the track, dynamic 2 is the acceptance, 6 the outfit, 3 the certification and 7 the
    // finish. The entry with 1 and the text "x" must have no effect, and 7 occurs twice to show
    // which of the two counts.
    const std::string body = R"({"responseCode":1,"applyerUserId":77,
        "toBeAcceptedOrderDetails":{"photo":"p","nick_name":"n","orderId":"O","season":"s",
            "occasion":"o","style":"st","identity":"i","weaher":"w","temperature":"t","demand":"d",
            "message":"m","collocationImageUrl":"c","createDate":"2015-01-01 10:00:00",
            "date":"2015-01-09 09:00:00"},
        "orderDynamiCrecordList":[{"dynamic":2,"arisesDate":"2015-01-02 11:00"},
            {"dynamic":6,"arisesDate":"2015-01-03"},{"dynamic":3,"arisesDate":"2015-01-04 12:00"},
            {"dynamic":7,"arisesDate":"2015-01-05 13:00"},{"dynamic":7,"arisesDate":"2015-01-06 14:00"},
            {"dynamic":1,"arisesDate":"2015-01-07 15:00"},"x"],
        "apparelList":)" + garments +
                             R"(,"tColCollocationGongGeList":)" + grid + "}";
    const std::vector<AnswerRow> rows = {
        {"detail",
         Cmd::kOrderDetail,
         body,
         DinDanHandler::kDarenOrderInfoData,
         [](void* data) {
             ASSERT_NE(data, nullptr);
             // Taken as a non-const reference instead of through with, because turning the pages
             // below changes the record.
             auto& o = *static_cast<DarenOrderInfoRes*>(data);
             EXPECT_EQ(o.applyerUserId, 77);
             EXPECT_EQ(o.name, "n");
             EXPECT_EQ(o.weather, "w");
             EXPECT_EQ(o.message, "m");
             EXPECT_EQ(o.outfitImageUrl, "c");
             // A date with time is split at the space into two fields.
             EXPECT_EQ(o.createdDate, "2015-01-01");
             EXPECT_EQ(o.createdTime, "10:00:00");
             EXPECT_EQ(o.acceptedDate, "2015-01-02");
             EXPECT_EQ(o.acceptedTime, "11:00");
             EXPECT_EQ(o.dressedDate, "2015-01-03");
             // The track entry holds only a date, so the time stays empty.
             EXPECT_EQ(o.dressedTime, "");
             EXPECT_EQ(o.certifiedDate, "2015-01-04") << "the track entry replaces the date";
             EXPECT_EQ(o.certifiedTime, "12:00");
             // The later of the two finish entries wins, 2015-01-06 over 2015-01-05.
             EXPECT_EQ(o.finishedDate, "2015-01-06");
             EXPECT_EQ(o.finishedTime, "14:00");
             // The grid holds nine pictures at most, so n8 is the last and n9 to n11 are left out.
             ASSERT_EQ(o.gridImages.size(), 9u);
             EXPECT_EQ(o.gridImages.back(), "n8");
             ASSERT_EQ(o.garments.size(), 20u);
             EXPECT_EQ(o.garments[0]->imageUrl, "g0");
             // A garment with nothing but a picture gets 0 for its id.
             EXPECT_EQ(o.garments[0]->apparelId, 0);
             // Pages hold nine garments. The twenty split into g0 to g8, g9 to g17, and g18 with
             // g19.
             EXPECT_EQ(o.getCurrPage().size(), 9u);
             // Each call to getNextPage moves on by a page, so these three lines depend on their
             // order: the first call starts at g9, the second returns the last two and the third
             // finds nothing left.
             EXPECT_EQ(o.getNextPage().front()->imageUrl, "g9");
             EXPECT_EQ(o.getNextPage().size(), 2u);
             EXPECT_TRUE(o.getNextPage().empty());
         },
         "",
         {}},
        {"detail from date only",
         Cmd::kOrderDetail,
         R"({"responseCode":1,"toBeAcceptedOrderDetails":{"date":"2015-02-01 08:00"}})",
         DinDanHandler::kDarenOrderInfoData,
         with<DarenOrderInfoRes>([](const DarenOrderInfoRes& o) {
             EXPECT_EQ(o.applyerUserId, -1);
             // Without a track, the date of the details is used for the certification; the row
             // above shows that a track entry takes precedence.
             EXPECT_EQ(o.certifiedDate, "2015-02-01");
             EXPECT_EQ(o.certifiedTime, "08:00");
             EXPECT_EQ(o.createdDate, "");
         }),
         "",
         {}},
        {"detail refused",
         Cmd::kOrderDetail,
         R"({"responseCode":0,"responseMsg":"none"})",
         "",
         {},
         "none",
         {}},
    };
    runRows(m_handler, rows);
}

TEST_F(DinDanHandlerManageTest, OpenedWardrobes) {
    // The two commands read the response code in opposite ways: for an order 1 is success, while
    // the older kind succeeds with 0 and refuses with 1. An order's answer without a list raises
    // no event and shows no message.
    const std::vector<AnswerRow> rows = {
        {"for an order",
         Cmd::kOrderWardrobe,
         R"({"responseCode":1,"apparellist":[{"imageUrl":"u","apparelId":4,"dispose":1,"type":800020,
             "prior":1,"isShow":1},"x",{"apparelId":5}]})",
         DinDanHandler::kKaifangYiguiResult,
         with<Garments>([](const Garments& list) {
             // The text "x" is skipped here, whereas the older kind keeps a blank garment in its
             // place.
             ASSERT_EQ(list.size(), 2u);
             EXPECT_EQ(list[0]->imageUrl, "u");
             EXPECT_EQ(list[0]->apparelId, 4);
             EXPECT_EQ(list[0]->dispose, 1);
             EXPECT_EQ(list[0]->type, 800020);
             // The answer does send prior and isShow as 1, but for an order they are ignored.
             EXPECT_EQ(list[0]->prior, 0);
             EXPECT_EQ(list[0]->isShow, 0);
             EXPECT_EQ(list[1]->apparelId, 5);
         }),
         "",
         {}},
        {"without list", Cmd::kOrderWardrobe, R"({"responseCode":1})", "", {}, "", {}},
        {"refused",
         Cmd::kOrderWardrobe,
         R"({"responseCode":0,"responseMsg":"closed"})",
         "",
         {},
         "closed",
         {}},
        {"older kind",
         Cmd::kOpenedWardrobe,
         R"({"responseCode":0,"apparellist":[{"imageUrl":"u","prior":1,"isShow":1,"apparelId":4,
             "dispose":1,"type":800020},"x"]})",
         DinDanHandler::kKaifangYiguiResult,
         with<Garments>([](const Garments& list) {
             // The second entry is the blank garment made from "x", so positions in the list match
             // those in the answer.
             ASSERT_EQ(list.size(), 2u);
             EXPECT_EQ(list[0]->prior, 1);
             EXPECT_EQ(list[0]->isShow, 1);
             EXPECT_EQ(list[0]->apparelId, 4);
             // The reverse of the order's wardrobe: dispose and type are sent but not taken over.
             EXPECT_EQ(list[0]->dispose, 0);
             EXPECT_EQ(list[0]->type, 0);
             EXPECT_EQ(list[1]->imageUrl, "");
         }),
         "",
         {}},
        {"older kind refused",
         Cmd::kOpenedWardrobe,
         R"({"responseCode":1,"responseMsg":"r"})",
         "",
         {},
         "r",
         {}},
    };
    runRows(m_handler, rows);
}

// A record is normally handed to its listener. With the listeners removed, the handler has to free
// it itself, including the garment inside the order detail.
TEST_F(DinDanHandlerManageTest, HandedOverRecordsNobodyHearsAreFreed) {
    EventCenter::getInstance()->removeListener(DinDanHandler::kDarenOrderInfoData);
    EventCenter::getInstance()->removeListener(DinDanHandler::kDapeiCaozuoQuery);
    // The sanitizer's leak check is what tells.
    offer(m_handler, Cmd::kOrderDetail, R"({"responseCode":1,"apparelList":[{"imageUrl":"g"}]})");
    offer(m_handler, Cmd::kRequirementToDress,
          R"({"responseCode":1,"tColCollOrderMap":[{"photo":"p"}]})");
    EXPECT_TRUE(m_heard.empty());
}

TEST_F(DinDanHandlerManageTest, OneLogLinePerAnswer) {
    const std::string body = R"({"responseCode":0})";
    struct Row {
        int mainCMD;
        int subCMD;
        std::string tag;
        std::string line;
    };
    // The whole line is compared, including the differing arrows and the missing numbers for
    // sub-command 3. Sub-command 7 is logged as dindan4 although it raises the event of tab 3, and
    // the order actions log dindan4 as well. The body is a refusal, which shows that logging does
    // not depend on success.
    const std::vector<Row> rows = {
        {Cmd::kOrderTabs, 1, "1", "cmd_main_dindan_gm=====cmd_sub_dindan1:212:1----->" + body},
        {Cmd::kOrderTabs, 2, "1", "cmd_main_dindan_gm=====cmd_sub_dindan2:212:2--->" + body},
        {Cmd::kOrderTabs, 3, "1", "cmd_main_dindan_gm=====cmd_sub_dindan3:" + body},
        {Cmd::kOrderTabs, 7, "1", "cmd_main_dindan_gm=====cmd_sub_dindan4:212:7--->" + body},
        {Cmd::kOrderAction, -1, "doAcceptOrder",
         "cmd_main_do_order=====cmd_sub_dindan4:216:doAcceptOrder--->" + body},
        {Cmd::kOrderDetail, -1, "", "cmd_main_order_detail:213--->" + body},
    };
    for (const Row& row : rows) {
        // All lines share the prefix searched for below, so without clearing, the line of an
        // earlier row could be found.
        LogCapture::instance().clear();
        offer(m_handler, row.mainCMD, body, {}, row.subCMD, row.tag);
        EXPECT_EQ(logLineStartingWith("cmd_main_"), row.line);
    }
}

TEST_F(DinDanHandlerManageTest, ClaimsOnlyItsCommandsAndTabs) {
    // Asked through the static claims, so no answer is processed and the payment commands among
    // them set nothing off.
    for (const int mainCMD :
         {Cmd::kFanShowPage,        Cmd::kShopPreview,        Cmd::kOpenedWardrobe,
          Cmd::kHideGarment,        Cmd::kStylingOrder,       Cmd::kSaveStylingOrder,
          Cmd::kSubmitRequirement,  Cmd::kRequirementOptions, Cmd::kOrderAction,
          Cmd::kRequirementToDress, Cmd::kOrderWardrobe,      Cmd::kSubmitOutfit,
          Cmd::kOrderDetail,        Cmd::kPayOrder,           Cmd::kSavePayOrder,
          Cmd::kRechargeOrder,      Cmd::kWardrobeOrder,      Cmd::kSaveWardrobeOrder,
          Cmd::kRecordRecharge,     Cmd::kWardrobePaid})
        EXPECT_TRUE(DinDanHandler::claims(mainCMD, -1)) << mainCMD;
    for (const int subCMD : {1, 2, 3, 7})
        EXPECT_TRUE(DinDanHandler::claims(Cmd::kOrderTabs, subCMD));
    // The tab command alone is not enough; with any sub-command other than 1, 2, 3 and 7 the
    // answer is left to other handlers.
    for (const int subCMD : {-1, 0, 4, 5, 6, 8}) {
        EXPECT_EQ(offer(m_handler, Cmd::kOrderTabs, R"({"responseCode":1})", {}, subCMD), 0)
            << subCMD;
    }
    // The body has both responseCode and result set to 1, so the refusal to claim rests on the
    // command and not on a body that looks like a failure.
    for (const int mainCMD :
         {0, 1, Cmd::kPayPasswordCode, Cmd::kAccountCheck, 211, Cmd::kRecordAccountPayment,
          Cmd::kAccountPayment, Cmd::kMyOrders, Cmd::kUploadCertification})
        EXPECT_EQ(offer(m_handler, mainCMD, R"({"responseCode":1,"result":1})"), 0) << mainCMD;
    EXPECT_TRUE(m_heard.empty());
}

TEST_F(DinDanHandlerManageTest, UnreadableAnswersAreClaimedQuietly) {
    const std::vector<int> commands = {
        Cmd::kFanShowPage,        Cmd::kShopPreview,  Cmd::kOpenedWardrobe,
        Cmd::kRequirementOptions, Cmd::kOrderAction,  Cmd::kRequirementToDress,
        Cmd::kOrderWardrobe,      Cmd::kSubmitOutfit, Cmd::kOrderDetail};
    expectClaimedQuietly(m_handler, commands, unreadableBodies());
    expectClaimedQuietly(m_handler, commands, nonObjectRoots());
    // The tabs are tried separately because the command is claimed only together with a known
    // sub-command.
    for (const int subCMD : {1, 2, 3, 7}) {
        expectClaimedQuietly(m_handler, {Cmd::kOrderTabs}, unreadableBodies(), "", subCMD);
        expectClaimedQuietly(m_handler, {Cmd::kOrderTabs}, nonObjectRoots(), "", subCMD);
    }
}

}  // namespace
}  // namespace tvtest::orderparsers
