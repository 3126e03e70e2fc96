#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "app/EventCenter.h"
#include "platform/engine/EventCustom.h"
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
    int subCMD;
    const char* body;
    const char* event;
};

const Road kRoads[] = {
    {228, -1, R"({"responseCode":1,"starList":[]})", "STAR_LIST_SUCCESS"},
    {229, -1, R"({"responseCode":1})", "FENS_LIST_SUCCESS"},
    {301, -1, R"({"responseCode":1})", "DAREN_LIST_SUCCESS"},
    {230, -1, R"({"responseCode":1})", "MING_XING_SHOPINFO"},
    {231, -1, R"({"responseCode":1})", "MING_XING_FANSLIST"},
    {234, -1, R"({"responseCode":1})", "DAREN_INFO_DETAIL_BACK"},
    {110, -1, R"({"responseCode":1})", "CHUANDARIJI_INFO_LIST"},
    {115, -1, R"({"responseCode":1})", "CHUANDADIARYDETAILINFO"},
    {116, -1, R"({"responseCode":1})", "DARENCHUANDARIJIDETAIL"},
    {117, -1, R"({"responseCode":1})", "CHUANDA_RIJI_DELETE"},
    {126, -1, R"({"responseCode":1,"type":0})", "MYGUANZHU_LIST_SUCCESS"},
    {236, -1, R"({"responseCode":1})", "FANS_MANAGER_BACK"},
    {408, -1, R"({"responseCode":1})", "SONGHUA_LIST_SUCCESS"},
    {112, -1, R"({"responseCode":1})", "PING_LUN_MGRLIST"},
    {152, -1, R"({"responseCode":1})", "MY_ALLMSG"},
    {153, -1, R"({"responseCode":1})", "DEL_MY_MESSAGE_SUCCESS"},
    {1053, -1, R"({"responseCode":1})", "QUERY_MESSAGE_INFO_SUCCESS"},
    {604, -1, R"({"responseCode":1})", "SEARCH_HOT_PERSON"},
    {603, -1, R"({"responseCode":1})", "SEARCH_PAGE_REQUEST"},
    {901, -1, R"({"responseCode":1})", "MY_SHADOWHELPER_SUCCESS"},
    {903, -1, R"({"responseCode":1})", "YINGZI_LIST_SUCCESS"},
    {904, -1, R"({"responseCode":1})", "SHADOWINFO_SUCCESS"},
    {905, 16, R"({"responseCode":1})", "BIND_YINGZI_SUCCESS"},
    {905, 17, R"({"responseCode":1})", "BIND_YINGZI_SUCCESS"},
    {902, -1, R"({"responseCode":1})", "SHADOWCOMMENT_SUCCESS"},
    {907, -1, R"({"responseCode":1})", "CITY_LIST_BACK"},
    {906, -1, R"({"responseCode":1})", "SHADOW_PRICE_BACK"},
    {141, -1, R"({"responseCode":1})", "SEND_SHOP_ZHIFU_YANGZEN_RES"},
    {142, -1, R"({"responseCode":1})", "SHOP_SHEZI_PASS_RES"},
    {160, -1, R"({"responseCode":1})", "MING_REN_SHENQING_RES"},
    {300, -1, R"({"responseCode":1})", "SUBMIT_RENZHEN_RESUTL"},
    {302, -1, R"({"responseCode":1})", "SHOP_INFO_RESULT"},
    {303, -1, R"({"responseCode":1})", "DAREN_SHOP_SET_SUCCESS"},
    {315, -1, R"({"responseCode":1})", "SHOP_SUMIT_BANK_RES"},
    {316, -1, R"({"responseCode":1,"bankList":[]})", "SHOP_GET_BANK_LIST_SUCCESS"},
    {317, -1, R"({"responseCode":1})", "SHOP_SAVE_BANK_INFO_RES"},
    {318, -1, R"({"responseCode":1})", "SHOP_LAST_SUMIT_RES"},
    {323, -1, R"({"responseCode":1})", "SHENQING_DAREN_SUCCESS"},
    {1605, -1, R"({"responseCode":1})", "UPLOAD_SHOP_CARD1_RES"},
    {1606, -1, R"({"responseCode":1})", "UPLOAD_SHOP_CARD2_RES"},
    {206, -1, R"({"responseCode":1})", "INFO_MINGREN_BACK"},
    {207, -1, R"({"responseCode":1})", "MINGREN_SAVE_BACK"},
};

class ResponseHandlersSocialTest : public ParserFixture {};

TEST_F(ResponseHandlersSocialTest, EveryAnswerReachesItsOwnParser) {
    DataHandler& dispatcher = *DataHandler::getInstance();
    registerProtocolHandlers(dispatcher);
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.mainCMD);
        std::vector<std::string> heard;
        EventCenter::getInstance()->addListener(road.event, [&heard, &road](tv::EventCustom* e) {
            heard.push_back(road.event);
            // The celebrity list is handed to its listener.
            if (road.mainCMD == 228) delete static_cast<StarListHandler::StarList*>(e->userData());
        });
        std::string body = road.body;
        std::vector<char> bytes(body.begin(), body.end());
        EXPECT_NE(dispatcher.doRes(road.mainCMD, road.subCMD, &bytes, ""), 0);
        EXPECT_EQ(heard, std::vector<std::string>{road.event});
        EventCenter::getInstance()->removeListener(road.event);
    }
}

TEST_F(ResponseHandlersSocialTest, TheModelParserTakesTheDiaryCompositionFirst) {
    DataHandler& dispatcher = *DataHandler::getInstance();
    registerProtocolHandlers(dispatcher);
    size_t model = dispatcher.handlerCount();
    size_t diary = dispatcher.handlerCount();
    for (size_t i = 0; i < dispatcher.handlerCount(); ++i) {
        if (dynamic_cast<MyRenMoHandler*>(dispatcher.handlerAt(i))) model = i;
        if (dynamic_cast<chuandarijiCreateHandler*>(dispatcher.handlerAt(i))) diary = i;
    }
    ASSERT_LT(diary, dispatcher.handlerCount());
    ASSERT_LT(model, dispatcher.handlerCount());
    EXPECT_LT(model, diary);
}

}  // namespace
}  // namespace tvtest
