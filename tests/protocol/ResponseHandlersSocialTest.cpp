/*
 * Drives canned answers through the real dispatcher with the full set of protocol handlers
 * registered, so the result depends on which handler claims an answer first. One test walks a
 * table: for a row it listens to the expected event, offers the body through doRes, and checks
 * that the answer was claimed and the event was heard exactly once. The other test looks at
 * registration order itself, by finding two handlers by type and comparing their positions. Both
 * work on the DataHandler singleton and must call registerProtocolHandlers before they offer or
 * look up anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "app/EventCenter.h"
#include "platform/engine/EventCustom.h"
#include "protocol/Cmd.h"
#include "protocol/DataHandler.h"
#include "protocol/MyRenMoHandler.h"
#include "protocol/ResponseHandlers.h"
#include "protocol/StarListHandler.h"
#include "protocol/StarListVo.h"
#include "protocol/chuandarijiCreateHandler.h"

namespace tvtest {
namespace {

// One answer of the social, shadow and shop parsers as the dispatcher offers it, and the event
// it must raise: no parser registered earlier may take it.
struct Road {
    int mainCMD;
    // Most rows pass -1. The two kBindShadow rows differ only here: 16 and 17 must both be claimed
    // and both end in BIND_YINGZI_SUCCESS, while ShadowInfoHandler on its own accepts just 17.
    int subCMD;
    // Kept to the least JSON that still makes the parser announce its event. Some rows need more
    // than a responseCode: without the bankList array, for example, ShopHandler claims a kBanks
    // answer but raises nothing, and the row would fail.
    const char* body;
    const char* event;
};

const Road kRoads[] = {
    {Cmd::kCelebrities, -1, R"({"responseCode":1,"starList":[]})", "STAR_LIST_SUCCESS"},
    {Cmd::kFanShowList, -1, R"({"responseCode":1})", "FENS_LIST_SUCCESS"},
    {Cmd::kStylists, -1, R"({"responseCode":1})", "DAREN_LIST_SUCCESS"},
    {Cmd::kShopPage, -1, R"({"responseCode":1})", "MING_XING_SHOPINFO"},
    {Cmd::kShopFanShows, -1, R"({"responseCode":1})", "MING_XING_FANSLIST"},
    {Cmd::kProfileDetail, -1, R"({"responseCode":1})", "DAREN_INFO_DETAIL_BACK"},
    {Cmd::kDiaries, -1, R"({"responseCode":1})", "CHUANDARIJI_INFO_LIST"},
    {Cmd::kDiaryDetail, -1, R"({"responseCode":1})", "CHUANDADIARYDETAILINFO"},
    {Cmd::kStylistDiary, -1, R"({"responseCode":1})", "DARENCHUANDARIJIDETAIL"},
    {Cmd::kDeleteDiary, -1, R"({"responseCode":1})", "CHUANDA_RIJI_DELETE"},
    {Cmd::kFollows, -1, R"({"responseCode":1,"type":0})", "MYGUANZHU_LIST_SUCCESS"},
    {Cmd::kFansManagement, -1, R"({"responseCode":1})", "FANS_MANAGER_BACK"},
    {Cmd::kFlowerGivers, -1, R"({"responseCode":1})", "SONGHUA_LIST_SUCCESS"},
    {Cmd::kShopComments, -1, R"({"responseCode":1})", "PING_LUN_MGRLIST"},
    {Cmd::kMessages, -1, R"({"responseCode":1})", "MY_ALLMSG"},
    {Cmd::kDeleteMessages, -1, R"({"responseCode":1})", "DEL_MY_MESSAGE_SUCCESS"},
    {Cmd::kMessageDetail, -1, R"({"responseCode":1})", "QUERY_MESSAGE_INFO_SUCCESS"},
    {Cmd::kHotSearches, -1, R"({"responseCode":1})", "SEARCH_HOT_PERSON"},
    {Cmd::kSearch, -1, R"({"responseCode":1})", "SEARCH_PAGE_REQUEST"},
    {Cmd::kMyShadow, -1, R"({"responseCode":1})", "MY_SHADOWHELPER_SUCCESS"},
    {Cmd::kCityShadows, -1, R"({"responseCode":1})", "YINGZI_LIST_SUCCESS"},
    {Cmd::kShadowProfile, -1, R"({"responseCode":1})", "SHADOWINFO_SUCCESS"},
    {Cmd::kBindShadow, 16, R"({"responseCode":1})", "BIND_YINGZI_SUCCESS"},
    {Cmd::kBindShadow, 17, R"({"responseCode":1})", "BIND_YINGZI_SUCCESS"},
    {Cmd::kReviewShadow, -1, R"({"responseCode":1})", "SHADOWCOMMENT_SUCCESS"},
    {Cmd::kCities, -1, R"({"responseCode":1})", "CITY_LIST_BACK"},
    {Cmd::kShadowOrder, -1, R"({"responseCode":1})", "SHADOW_PRICE_BACK"},
    {Cmd::kCheckPayPasswordCode, -1, R"({"responseCode":1})", "SEND_SHOP_ZHIFU_YANGZEN_RES"},
    {Cmd::kSetPayPassword, -1, R"({"responseCode":1})", "SHOP_SHEZI_PASS_RES"},
    {Cmd::kCelebrityApplication, -1, R"({"responseCode":1})", "MING_REN_SHENQING_RES"},
    {Cmd::kCertification, -1, R"({"responseCode":1})", "SUBMIT_RENZHEN_RESUTL"},
    {Cmd::kShopProfile, -1, R"({"responseCode":1})", "SHOP_INFO_RESULT"},
    {Cmd::kSaveShopProfile, -1, R"({"responseCode":1})", "DAREN_SHOP_SET_SUCCESS"},
    {Cmd::kBankCard, -1, R"({"responseCode":1})", "SHOP_SUMIT_BANK_RES"},
    {Cmd::kBanks, -1, R"({"responseCode":1,"bankList":[]})", "SHOP_GET_BANK_LIST_SUCCESS"},
    {Cmd::kSaveBank, -1, R"({"responseCode":1})", "SHOP_SAVE_BANK_INFO_RES"},
    {Cmd::kOpenShop, -1, R"({"responseCode":1})", "SHOP_LAST_SUMIT_RES"},
    {Cmd::kStylistApplication, -1, R"({"responseCode":1})", "SHENQING_DAREN_SUCCESS"},
    {Cmd::kUploadCardFront, -1, R"({"responseCode":1})", "UPLOAD_SHOP_CARD1_RES"},
    {Cmd::kUploadCardBack, -1, R"({"responseCode":1})", "UPLOAD_SHOP_CARD2_RES"},
    {Cmd::kCelebrityProfile, -1, R"({"responseCode":1})", "INFO_MINGREN_BACK"},
    {Cmd::kSaveCelebrityProfile, -1, R"({"responseCode":1})", "MINGREN_SAVE_BACK"},
};

class ResponseHandlersSocialTest : public ParserFixture {};

TEST_F(ResponseHandlersSocialTest, EveryAnswerReachesItsOwnParser) {
    DataHandler& dispatcher = *DataHandler::getInstance();
    registerProtocolHandlers(dispatcher);
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.mainCMD);
        // Declared inside the loop so that an event heard for one row cannot satisfy the next.
        std::vector<std::string> heard;
        // The callback holds references to this iteration's locals, so it has to be removed again
        // before the iteration ends. Two rows share the event BIND_YINGZI_SUCCESS, and a leftover
        // listener from the first would write into a destroyed vector when the second fires.
        EventCenter::getInstance()->addListener(road.event, [&heard, &road](tv::EventCustom* e) {
            heard.push_back(road.event);
            // The celebrity list is handed to its listener.
            if (road.mainCMD == Cmd::kCelebrities)
                delete static_cast<StarListHandler::StarList*>(e->userData());
        });
        std::string body = road.body;
        // The vector holds just the bytes of the body, with no terminating zero.
        std::vector<char> bytes(body.begin(), body.end());
        EXPECT_NE(dispatcher.doRes(road.mainCMD, road.subCMD, &bytes, ""), 0);
        // Comparing the whole vector catches both mistakes at once: it is empty if another parser
        // took the answer, and has two entries if the event was raised twice.
        EXPECT_EQ(heard, std::vector<std::string>{road.event});
        EventCenter::getInstance()->removeListener(road.event);
    }
}

// An answer is offered to handlers in registration order, so the lower index gets the first chance
// to claim it.
TEST_F(ResponseHandlersSocialTest, TheModelParserTakesTheDiaryCompositionFirst) {
    DataHandler& dispatcher = *DataHandler::getInstance();
    registerProtocolHandlers(dispatcher);
    // The handler count is one past the last valid index and stands for "not found": with 10
    // handlers the search starts at 10 and a hit lies in 0 to 9.
    size_t model = dispatcher.handlerCount();
    size_t diary = dispatcher.handlerCount();
    for (size_t i = 0; i < dispatcher.handlerCount(); ++i) {
        if (dynamic_cast<MyRenMoHandler*>(dispatcher.handlerAt(i))) model = i;
        if (dynamic_cast<chuandarijiCreateHandler*>(dispatcher.handlerAt(i))) diary = i;
    }
    // Needed before the comparison below, because a diary handler that was never registered would
    // keep the count as its index and make model < diary hold by accident.
    ASSERT_LT(diary, dispatcher.handlerCount());
    ASSERT_LT(model, dispatcher.handlerCount());
    EXPECT_LT(model, diary);
}

}  // namespace
}  // namespace tvtest
