#include <rapidjson/pointer.h>

#include <functional>
#include <set>
#include <thread>

#include "DemoServerHarness.h"
#include "tools/demo-server/CommandTable.h"

namespace demotest {
namespace {

enum class Kind { Text, Int, Number, Array };

struct Expected {
    const char* pointer;
    Kind kind;
};

// Each command as the client sends it, and the members its answer parser reads.
struct CommandCase {
    int command;
    std::string json;
    std::vector<Expected> members;
    int successCode = 1;     // 407, 406 and 601 succeed with 0
    bool plainText = false;  // the answer is a bare text, not JSON (1610)
};

const std::vector<CommandCase>& commandCases() {
    static const std::vector<CommandCase> cases = {
        {602,
         R"({"Msg":"welcome to download new version","type":1})",
         {{"/versionMsg/0/updateUrl", Kind::Text},
          {"/versionMsg/0/version", Kind::Text},
          {"/versionMsg/0/isForcedUpdates", Kind::Text}}},
        {164, R"({"userId":57,"port":1})", {}},
        {1251,
         R"({"uId":57,"nickName":"小雅","sex":"0","Birthday":"0","qq":"","mobile":"13800000057","weixin":"",)"
         R"("sinaWeibo":"","userMoney":"0","photo":"","previewPhoto":"","name":""})",
         {}},
        {219,
         R"({"adid":1})",
         {{"/ads", Kind::Array}, {"/ads/0/0", Kind::Text}, {"/ads/0/1", Kind::Text}}},
        {220,
         R"({"userId":0,"pageNo":0,"pageSize":4})",
         {{"/systemTime", Kind::Text}, {"/orderData", Kind::Array}}},
        {222, R"({"orderId":"FS201506002","userId":57})", {{"/flowersCount", Kind::Int}}},
        // wardrobe and virtual model
        {138, R"({"userId":57})", {{"/pointOut1", Kind::Text}, {"/pointOut2", Kind::Text}}},
        {139,
         R"({"userId":57,"type":6})",
         {{"/nick_name", Kind::Text},
          {"/photo", Kind::Text},
          {"/userWardrobeLlist/17/imageUrl", Kind::Text},
          {"/userWardrobeLlist/0/apparelId", Kind::Int},
          {"/userWardrobeLlist/0/type", Kind::Int},
          {"/userWardrobeLlist/0/prior", Kind::Int},
          {"/userWardrobeLlist/0/isShow", Kind::Int},
          {"/userWardrobeLlist/0/dispose", Kind::Int},
          {"/WardrobeUserConfigList/0/element/1/url", Kind::Text},
          {"/WardrobeUserConfigList/0/wardrobeAttribute/0/2/url", Kind::Text}}},
        {143, R"({"apparelId":"2001"})", {{"/ordresStatus", Kind::Int}}},
        {144,
         R"({"apparelId":2001})",
         {{"/trappInfo/priceInterval", Kind::Text},
          {"/trappInfo/season", Kind::Text},
          {"/trappInfo/loveDegree", Kind::Int},
          {"/trappTypeList/4/attribute", Kind::Text},
          {"/styleList/0/id", Kind::Int},
          {"/patternList/0/type", Kind::Text},
          {"/seasonList/3/attribute", Kind::Text}}},
        {145, R"({"apparelId":2001,"type":800020})", {}},
        {146,
         R"({"userId":57})",
         {{"/packageList/1/element/0/2/url", Kind::Text},
          {"/packageList/0/count", Kind::Int},
          {"/wardrobeConfigList/1/wElement/2/0/url", Kind::Text},
          {"/userWardrobeInfo/0/ultimateDate", Kind::Text},
          {"/userWardrobeInfo/0/wStatus", Kind::Int}}},
        {157,
         R"({"userId":57})",
         {{"/orderInfo/id", Kind::Text}, {"/orderInfo/createtime", Kind::Text}}},
        {158, R"({"orderId":"PL201506001"})", {}},
        {167, R"({"userId":57,"wId":11})", {}},
        {224, R"({"userId":57})", {{"/content/0/imageUrl", Kind::Text}}},
        {226, R"({"userId":57})", {}},
        {1603, R"({"userId":57})", {}},
        {1604, R"({"userId":57})", {}},
        {1602, R"({"userId":57})", {{"/upLoadMsg", Kind::Int}}},
        {135,
         R"({"userId":57})",
         {{"/modelAttibutes/0/imageUrl", Kind::Text},
          {"/modelAttibutes/13/point", Kind::Int},
          {"/modelAttibutes/0/zoom", Kind::Int},
          {"/modelAttibutes/0/rotationAngle", Kind::Int},
          {"/modelAttibutes/0/modelSex", Kind::Int}}},
        {136, R"({"userId":57})", {}},
        {154,
         R"({"userId":57})",
         {{"/weatherList/0/imageUrl", Kind::Text}, {"/weatherList/0/syId", Kind::Int}}},
        {166,
         R"({"userId":57})",
         {{"/result/bodyUrl", Kind::Text}, {"/result/rightLegUrl", Kind::Text}}},
        {165,
         R"({"apparelId":2001})",
         {{"/apparelInfo/priceInterval", Kind::Text}, {"/apparelInfo/loveDegree", Kind::Int}}},
        {155,
         R"({"orderId":"O1"})",
         {{"/orderMap/date", Kind::Text}, {"/orderMap/imageUrl", Kind::Text}}},
        {169, R"({"userId":57})", {{"/photo", Kind::Text}, {"/preview", Kind::Text}}},
        // login, my page and settings (the platform's answers carry "result" and "message")
        {101,
         R"({"mobile":"13800000057"})",
         {{"/data/uId", Kind::Int}, {"/userId", Kind::Int}, {"/authority", Kind::Array}}},
        {105, R"({"mobile":"13800000057"})", {}},
        {107, R"({"mobile":"13800000057"})", {}},
        {106, R"({"mobile":"13800000057"})", {}},
        {1061, R"({"mobile":"13800000057"})", {}},
        {108, R"({"mobile":"13800000057"})", {}},
        {109, R"({"mobile":"13800000057"})", {}},
        {1020,
         R"({"userId":57})",
         {{"/userBaseInfo/state", Kind::Int}, {"/userBaseInfo/photo", Kind::Text}}},
        {102,
         R"({"id":57})",
         {{"/data/photo", Kind::Text}, {"/data/msgNum", Kind::Int}, {"/data/mobile", Kind::Text}}},
        {103,
         R"({"userId":57})",
         {{"/userDate/nick_name", Kind::Text},
          {"/userDate/age", Kind::Int},
          {"/likeStylelist", Kind::Array},
          {"/niceIndexlist/0/attribute", Kind::Text},
          {"/consumptionTypelist/0/id", Kind::Int}}},
        {125, R"({"userId":57})", {}},
        {1250, R"({"id":57})", {}},
        {1249, R"({"id":57})", {{"/data/customerMoney", Kind::Number}}},
        {2341, R"({"shopUserId":57})", {{"/userInfoMap/photo", Kind::Text}}},
        {113, R"({"userId":57})", {}},
        {114, R"({"userId":57,"type":1})", {{"/type", Kind::Int}, {"/status", Kind::Text}}},
        {140, R"({"userId":57,"mobile":"13800000057"})", {}},
        {156, R"({"userId":57})", {{"/mobile", Kind::Text}}},
        {111, R"({"userId":57,"advice":"很好用","type":1,"target":""})", {}},
        // styling orders, order management and payments
        {151,
         R"({"userId":57,"approver":1001})",
         {{"/userInfo/0/name", Kind::Text},
          {"/userInfo/0/nickName", Kind::Text},
          {"/showOrPriorList/0/type", Kind::Text},
          {"/showOrPriorList/0/apparelId", Kind::Int},
          {"/showOrPriorList/0/imageUrl", Kind::Text},
          {"/showOrPriorList/2/type", Kind::Text},
          {"/attrubuteList/0/type", Kind::Text},
          {"/attrubuteList/0/id", Kind::Int},
          {"/attrubuteList/0/attribute", Kind::Text}}},
        {407,
         R"({"userId":57,"starId":"1001"})",
         {{"/starBaseInfoAndShopConfigList/0/name", Kind::Text},
          {"/starBaseInfoAndShopConfigList/0/price", Kind::Int},
          {"/starBaseInfoAndShopConfigList/0/photo", Kind::Text}},
         0},
        {221,
         R"({"orderId":"FS201506001","userId":"57"})",
         {{"/orderFlowers/0/id", Kind::Int},
          {"/orderFlowers/0/bStarIcon", Kind::Int},
          {"/orderFlowers/0/photo", Kind::Text},
          {"/orderFlowers/0/nick_name", Kind::Text},
          {"/orderFlowers/1/name", Kind::Text},
          {"/orderDetail/collocationImageUrl", Kind::Text},
          {"/orderDetail/sign_image_id", Kind::Text},
          {"/orderDetail/message", Kind::Text},
          {"/orderDetail/userPhoto", Kind::Text},
          {"/orderDetail/userNickName", Kind::Text},
          {"/orderDetail/photo", Kind::Text},
          {"/orderDetail/nick_name", Kind::Text},
          {"/orderDetail/buyCount", Kind::Int},
          {"/orderDetail/fansCount", Kind::Int},
          {"/orderDetail/followers", Kind::Int},
          {"/orderDetail/applyer", Kind::Int},
          {"/orderDetail/approver", Kind::Int},
          {"/orderDetail/bStarIcon", Kind::Int},
          {"/orderDetail/orderId", Kind::Text},
          {"/orderDetail/isGuanZhu", Kind::Int}}},
        {601, R"({"userId":57,"type":1,"data":"3101"})", {}, 0},
        {4020, "{}", {{"/orderId", Kind::Text}}},
        // An order id that 4020 did not hand out is refused (the road is played in full by the
        // orders tests).
        {402, R"({"userId":57,"starId":58,"orderId":"DP201506010001"})", {}, 0},
        {4021, R"({"orderId":"DP201506010001"})", {}},
        {6062, "{}", {{"/orderId", Kind::Text}}},
        {6061, R"({"orderId":"PO201506010001"})", {}},
        {6060, R"({"uId":57})", {{"/data/orderId", Kind::Text}}},
        {606, R"({"userId":57,"money":100,"orderId":"CZ201506010001"})", {}},
        {1610, "{}", {}, 1, true},
        {1611, R"({"orderId":"YG201506010001"})", {}},
        {161, R"({"userId":57,"type":2,"orderId":"YG201506010001"})", {}},
        {212,
         R"({"approver":1002,"status":7,"pageNo":1,"pageSize":10})",
         {{"/count", Kind::Int},
          {"/orders/0/photo", Kind::Text},
          {"/orders/0/nick_name", Kind::Text},
          {"/orders/0/name", Kind::Text},
          {"/orders/0/demand", Kind::Text},
          {"/orders/0/orderId", Kind::Text},
          {"/orders/0/datediff1", Kind::Int},
          {"/orders/0/datediff2", Kind::Int},
          {"/orders/0/transactionAmount", Kind::Number},
          {"/orders/0/apparels", Kind::Int},
          {"/orders/0/applyer", Kind::Int},
          {"/orders/0/collocationImageUrl", Kind::Text},
          {"/orders/0/createdate", Kind::Text},
          {"/orders/0/date", Kind::Text},
          {"/orders/0/commentStatus", Kind::Int},
          {"/gonggeList/0/orderId", Kind::Text},
          {"/gonggeList/0/imageUrl", Kind::Text}}},
        // A finished order cannot be accepted, nor dressed again.
        {216, R"({"orderId":"DP201506010001","approver":1002,"action":"doAcceptOrder"})", {}, 0},
        {215,
         R"({"orderId":"DP201506010001","userId":1001})",
         {{"/tColCollOrderMap/0/photo", Kind::Text},
          {"/tColCollOrderMap/0/nick_name", Kind::Text},
          {"/tColCollOrderMap/0/orderId", Kind::Text},
          {"/tColCollOrderMap/0/season", Kind::Text},
          {"/tColCollOrderMap/0/occasion", Kind::Text},
          {"/tColCollOrderMap/0/style", Kind::Text},
          {"/tColCollOrderMap/0/identity", Kind::Text},
          {"/tColCollOrderMap/0/weaher", Kind::Text},
          {"/tColCollOrderMap/0/temperature", Kind::Text},
          {"/tColCollOrderMap/0/demand", Kind::Text}}},
        {213,
         R"({"userId":1001,"orderId":"DP201506010001"})",
         {{"/applyerUserId", Kind::Int},
          {"/toBeAcceptedOrderDetails/message", Kind::Text},
          {"/toBeAcceptedOrderDetails/weaher", Kind::Text},
          {"/toBeAcceptedOrderDetails/collocationImageUrl", Kind::Text},
          {"/toBeAcceptedOrderDetails/createDate", Kind::Text},
          {"/toBeAcceptedOrderDetails/date", Kind::Text},
          {"/orderDynamiCrecordList/0/dynamic", Kind::Int},
          {"/orderDynamiCrecordList/0/arisesDate", Kind::Text},
          {"/apparelList/0/imageUrl", Kind::Text},
          {"/tColCollocationGongGeList/0/imageUrl", Kind::Text}}},
        {232,
         R"({"orderId":"DP201506010001","type":6})",
         {{"/apparellist/0/imageUrl", Kind::Text},
          {"/apparellist/0/apparelId", Kind::Int},
          {"/apparellist/0/dispose", Kind::Int},
          {"/apparellist/0/type", Kind::Int}}},
        {406,
         R"({"userId":57,"type":800023})",
         {{"/apparellist/0/imageUrl", Kind::Text},
          {"/apparellist/0/prior", Kind::Int},
          {"/apparellist/0/isShow", Kind::Int},
          {"/apparellist/0/apparelId", Kind::Int}},
         0},
        {233, R"({"orderId":"DP201506010001","userId":1002,"topId":"2001","message":"m"})", {}, 0},
        // my orders
        {409,
         R"({"userId":57,"status":0,"pageNo":1,"pageSize":10})",
         {{"/status", Kind::Int},
          {"/OrdersList/0/orderId", Kind::Text},
          {"/OrdersList/0/NAME", Kind::Text},
          {"/OrdersList/0/createDate", Kind::Text},
          {"/OrdersList/0/price", Kind::Number},
          {"/OrdersList/0/photo", Kind::Text},
          {"/OrdersList/0/user_role", Kind::Int},
          {"/OrdersList/0/status", Kind::Int},
          {"/OrdersList/0/commentStatus", Kind::Int},
          {"/OrdersList/0/identification", Kind::Int},
          {"/OrdersList/0/orderType", Kind::Int}}},
        {147,
         R"({"orderId":"DP201506010001","type":1,"reason":"late"})",
         {{"/orderMsg", Kind::Int}}},
        {148,
         R"({"orderId":"DP201506010001"})",
         {{"/ordermsg/userType", Kind::Int},
          {"/ordermsg/id", Kind::Int},
          {"/ordermsg/nick_name", Kind::Text},
          {"/ordermsg/createDate", Kind::Text},
          {"/ordermsg/photo", Kind::Text},
          {"/ordermsg/price", Kind::Number},
          {"/logList/0/id", Kind::Text},
          {"/logList/0/userType", Kind::Int},
          {"/logList/0/nick_name", Kind::Text},
          {"/logList/0/name", Kind::Text},
          {"/logList/0/arisesDate", Kind::Text},
          {"/logList/0/photo", Kind::Text},
          {"/logList/0/dynamic", Kind::Int},
          {"/logList/0/identity", Kind::Int}}},
        {149,
         R"({"userId":57,"orderId":"DP201506010001"})",
         {{"/orderType", Kind::Int},
          {"/ordresInfo/status", Kind::Int},
          {"/ordresInfo/identification", Kind::Int},
          {"/ordresInfo/createDate", Kind::Text},
          {"/ordresInfo/date", Kind::Text},
          {"/ordresInfo/season", Kind::Text},
          {"/ordresInfo/style", Kind::Text},
          {"/ordresInfo/approver", Kind::Int},
          {"/ordresInfo/NAME", Kind::Text},
          {"/ordresInfo/price", Kind::Number},
          {"/ordresInfo/packageType", Kind::Text},
          {"/apparelImageUrlList/0/imageUrl", Kind::Text}}},
        {99996, R"({"userId":57,"appId":"3101","commentContent":"c"})", {}},
        {99997, R"({"userId":57,"place":1})", {}},
        {99998, R"({"userId":57,"type":"head"})", {}},
        // Without the photo part.
        {99999, R"({"orderId":"DP201506010001","score":4.5,"commentContent":"c"})", {}, 0},
        // sub-accounts, pay information, account payment and the account page
        {305,
         R"({"userId":57})",
         {{"/sublist/0/id", Kind::Int},
          {"/sublist/0/regDatetime", Kind::Text},
          {"/sublist/0/mobile", Kind::Text}}},
        {306, R"({"userId":57,"mobile":"13900000303"})", {}},
        {307,
         R"({"userId":57,"mobile":"13900000303","code":"123456"})",
         {{"/orderId", Kind::Text}}},
        {308,
         R"({"userId":57,"payType":4,"orderId":"ZH201506010001"})",
         {{"/payMoney", Kind::Number}, {"/userMoney", Kind::Number}, {"/orderTime", Kind::Text}}},
        {314, R"({"userId":57,"subId":"301","authoritys":"1,2","projectId":1})", {}},
        {313, R"({"userId":57,"subId":"302"})", {}},
        {3090, R"({"uId":57,"orderId":"ZH201506010001"})", {{"/code", Kind::Int}}},
        {309,
         R"({"userId":57,"payType":1,"orderId":"ZH201506010001","action":1})",
         {{"/userMoney", Kind::Number}, {"/subId", Kind::Int}}},
        {312,
         R"({"userId":57,"subId":"301","projectId":1})",
         {{"/authList/0/authorityId", Kind::Int}}},
        {123, R"({"userId":57,"username":"u","code":"1"})", {{"/subId", Kind::Int}}},
        {322, R"({"userId":57,"orderId":"ZH201506010001"})", {{"/subId", Kind::Int}}},
        {319,
         R"({"userId":57,"sortStyle":1,"startNum":0,"num":10})",
         {{"/sortStyle", Kind::Int},
          {"/balance", Kind::Number},
          {"/cashpledge", Kind::Number},
          {"/sortlist/0/orderid", Kind::Text},
          {"/sortlist/0/id", Kind::Int},
          {"/sortlist/0/createtime", Kind::Text},
          {"/sortlist/0/fee", Kind::Number},
          {"/sortlist/0/content", Kind::Text}}},
        // home lists, public pages, diaries, follows, fans, messages, search, shadows, shop
        {228,
         R"({"condition":"","sex":3,"sortType":"","name":""})",
         {{"/starList/0/nick_name", Kind::Text},
          {"/starList/0/name_PY", Kind::Text},
          {"/starList/0/price", Kind::Number}}},
        {229,
         R"({"userId":57,"sex":3,"style":-1,"sort":"dateDes","pageNo":1,"pageSize":10})",
         {{"/sort", Kind::Text}, {"/fansShowList/0/collocationImageUrl", Kind::Text}}},
        {301,
         R"({"sortTypeId":0,"startNum":0,"num":10})",
         {{"/talentList/0/attribute", Kind::Text}, {"/talentList/0/avgScore", Kind::Number}}},
        {230,
         R"({"userId":57,"shopUserId":1001})",
         {{"/shopShows/0/imageUrl", Kind::Text},
          {"/shopinfo/scorce", Kind::Number},
          {"/isFans", Kind::Int},
          {"/systemTime", Kind::Text}}},
        {231,
         R"({"shopUserId":1001,"startNum":0,"num":10,"userId":57})",
         {{"/fansShowList/0/applyer", Kind::Int}}},
        {234, R"({"shopUserId":57})", {{"/userInfoMap/like_brand", Kind::Text}}},
        {2340, R"({"id":57})", {{"/data/birthday", Kind::Text}, {"/data/sex", Kind::Int}}},
        {110,
         R"({"userId":57,"lookUser":57,"startNum":0,"num":10})",
         {{"/wearDiary/0/GoGe/0/imageUrl", Kind::Text}, {"/userInfo/0/userType", Kind::Int}}},
        {115,
         R"({"orderId":"FS201506001","lookUser":57})",
         {{"/wearDiaryDetail/GoGe/0/imageUrl", Kind::Text}}},
        {116,
         R"({"orderId":"FS201506001","lookUser":57})",
         {{"/wearDetail/approverPhoto", Kind::Text}, {"/wearDetail/isFans", Kind::Int}}},
        {117, R"({"orderId":"FS201506001"})", {{"/isDele", Kind::Int}}},
        {126,
         R"({"userId":57,"type":0,"start":0,"Num":10})",
         {{"/type", Kind::Int}, {"/ordersIndexDataByDesc/0/NAME", Kind::Text}}},
        {236,
         R"({"userId":57,"sort":0,"pageNo":1,"pageSize":10})",
         {{"/fansShowList/0/sortTime", Kind::Text}}},
        {408,
         R"({"orderId":"FS201506001","pageNo":1,"pageSize":12})",
         {{"/flowersList/0/fensixiu", Kind::Int}}},
        {112,
         R"({"userId":1001,"startNum":0,"num":10,"type":"0"})",
         {{"/commentList/0/score", Kind::Number}}},
        {104, R"({"userId":"57"})", {{"/mySystemMsgCount", Kind::Int}}},
        {152, R"({"userId":57,"pageNo":1,"pageSize":10})", {{"/sysInfoList/list", Kind::Array}}},
        {153, R"({"userId":57,"id":"501"})", {}},
        {1053,
         R"({"userId":57,"id":501})",
         {{"/sysInfoMsg", Kind::Text}, {"/datetime", Kind::Text}}},
        {604, R"({"reqTop":10})", {{"/topPerson/0/searchCounts", Kind::Int}}},
        {603,
         R"({"type":1,"pageNo":1,"pageSize":10,"value":"林"})",
         {{"/searchList/0/userType", Kind::Int}}},
        {605, R"({"userId":57,"inputString":"林","searchType":1})", {}},
        {901, R"({"userId":57})", {{"/noBinding", Kind::Int}, {"/cusInfo/concept", Kind::Text}}},
        {902, R"({"id":3001,"review":"很好"})", {{"/isSave", Kind::Int}}},
        {903,
         R"({"cityId":1,"startNum":0,"num":10})",
         {{"/shadowList/0/constellation", Kind::Text}}},
        {904,
         R"({"customId":3001,"startNum":0,"num":5})",
         {{"/shadow/concept", Kind::Text}, {"/reviews/0/joindate", Kind::Text}}},
        {905, R"({"customId":3001,"userId":57})", {{"/isFriend", Kind::Int}}},
        {906,
         R"({"userId":57,"shadowId":3001,"count":2,"weixin":"wx"})",
         {{"/price", Kind::Number}, {"/orderId", Kind::Text}, {"/createTime", Kind::Text}}},
        {907,
         R"({"x":116.4,"y":39.9})",
         {{"/city/c_name", Kind::Text},
          {"/hotCity", Kind::Array},
          {"/cityList/0/c_initial", Kind::Text}}},
        {141, R"({"userId":57,"mobile":"13800000057","code":"1234"})", {}},
        {142, R"({"userId":57,"password":"123456"})", {}},
        {160, R"({"userId":57,"name":"王小雅"})", {}},
        {300, R"({"userId":57})", {}},
        {302,
         R"({"userId":1001})",
         {{"/talentManage/0/majorStyle", Kind::Array}, {"/allmajorStyle/0/attribute", Kind::Text}}},
        {303, R"({"userId":1001})", {}},
        {315, R"({"userId":57})", {}},
        {316, R"({"userId":12})", {{"/bankList/0", Kind::Text}}},
        {317, R"({"userId":57})", {}},
        {318, R"({"userId":57})", {}},
        {323, R"({"userId":57,"name":"王小雅"})", {}},
        {1605, R"({"userId":57,"typeId":1})", {}},
        {1606, R"({"userId":57,"typeId":3})", {}},
        {206, R"({"userId":2002})", {{"/shows/0/image_url", Kind::Text}, {"/price", Kind::Number}}},
        {207, R"({"userId":2002,"ansTime":4,"doTime":48,"price":199,"slogan":"简单就是美"})", {}},
    };
    return cases;
}

bool hasKind(const rapidjson::Value* value, Kind kind) {
    if (!value) return false;
    switch (kind) {
        case Kind::Text:
            return value->IsString();
        case Kind::Int:
            return value->IsInt();
        case Kind::Number:
            return value->IsNumber();
        case Kind::Array:
            return value->IsArray();
    }
    return false;
}

void collectUrls(const rapidjson::Value& value, std::vector<std::string>& urls) {
    if (value.IsString()) {
        const std::string text(value.GetString(), value.GetStringLength());
        if (text.rfind("http", 0) == 0 || text.find("{base}") != std::string::npos)
            urls.push_back(text);
    } else if (value.IsArray()) {
        for (const auto& item : value.GetArray()) collectUrls(item, urls);
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject()) collectUrls(member.value, urls);
    }
}

bool isPicture(const std::string& bytes) {
    return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0 || bytes.rfind("\xFF\xD8\xFF", 0) == 0;
}

class DemoServerAnswers : public DemoServerTest {};

TEST_F(DemoServerAnswers, EveryStartUpAndHomeCommandAnswersWithItsFixture) {
    for (const CommandCase& row : commandCases()) {
        SCOPED_TRACE(row.command);
        const auto result = postBf(row.command, row.json);
        ASSERT_TRUE(result);
        EXPECT_EQ(200, result->status);
        if (row.plainText) {
            EXPECT_FALSE(result->body.empty());
            continue;
        }
        const rapidjson::Document answer = answerOf(result);
        // The platform's answers carry its own envelope.
        const bool platform = answer.HasMember("result") && !answer.HasMember("responseCode");
        const char* code = platform ? "result" : "responseCode";
        const char* text = platform ? "message" : "responseMsg";
        EXPECT_TRUE(answer.HasMember(code) && answer[code].IsInt() &&
                    answer[code].GetInt() == row.successCode)
            << result->body;
        EXPECT_TRUE(answer.HasMember(text) && answer[text].IsString());
        for (const Expected& member : row.members) {
            EXPECT_TRUE(hasKind(rapidjson::Pointer(member.pointer).Get(answer), member.kind))
                << member.pointer;
        }
    }
}

TEST_F(DemoServerAnswers, EveryCommandInTheTableIsCovered) {
    std::set<int> covered;
    for (const CommandCase& row : commandCases()) covered.insert(row.command);
    for (const auto& route : tv::demo::CommandTable::routes()) {
        // Commands still on the minimal success answer have no members to check; the client's
        // loopback test sends each of them.
        if (std::string(route.fixture) == "minimal-success") continue;
        EXPECT_TRUE(covered.count(route.command)) << route.command;
    }
}

TEST_F(DemoServerAnswers, FanShowTilesCarryEveryMemberTheHomePageReads) {
    const rapidjson::Document answer =
        answerOf(postBf(220, R"({"userId":0,"pageNo":0,"pageSize":4})"));
    ASSERT_TRUE(answer.HasMember("orderData") && answer["orderData"].IsArray());
    ASSERT_EQ(4u, answer["orderData"].Size());
    for (const auto& tile : answer["orderData"].GetArray()) {
        for (const char* text : {"collocationImageUrl", "photo", "nick_name", "orderId"}) {
            EXPECT_TRUE(tile.HasMember(text) && tile[text].IsString() &&
                        tile[text].GetStringLength() > 0)
                << text;
        }
        for (const char* number : {"bStarIcon", "followers", "base_info_id", "sendFlowersCount"}) {
            EXPECT_TRUE(tile.HasMember(number) && tile[number].IsInt()) << number;
        }
    }
}

TEST_F(DemoServerAnswers, UrlsPointBackAtTheServerAndPicturesAreServed) {
    std::vector<std::string> urls;
    for (const CommandCase& row : commandCases()) {
        if (row.plainText) continue;
        const rapidjson::Document answer = answerOf(postBf(row.command, row.json));
        collectUrls(answer, urls);
    }
    const rapidjson::Document allShows =
        answerOf(postBf(220, R"({"userId":0,"pageNo":1,"pageSize":100})"));
    collectUrls(allShows, urls);
    ASSERT_FALSE(urls.empty());
    const std::string base = server().baseUrl() + "/";
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        ASSERT_EQ(0u, url.rfind(base, 0));
        if (url.find("/images/") == std::string::npos) continue;
        const auto picture = client().Get(url.substr(server().baseUrl().size()).c_str());
        ASSERT_TRUE(picture);
        EXPECT_EQ(200, picture->status);
        EXPECT_TRUE(isPicture(picture->body));
    }
}

TEST_F(DemoServerAnswers, AccountCheckKnowsFixtureUsersAndEveryHostLogin) {
    EXPECT_EQ(1, responseCode(answerOf(postBf(164, R"({"userId":1003,"port":1})"))));
    const rapidjson::Document unknown = answerOf(postBf(164, R"({"userId":4242,"port":1})"));
    EXPECT_EQ(0, responseCode(unknown));
    EXPECT_NE(std::string::npos, std::string(unknown["responseMsg"].GetString()).find("4242"));
    EXPECT_EQ(0, responseCode(answerOf(postBf(164, R"({"port":1})"))));

    EXPECT_EQ(1, responseCode(
                     answerOf(postBf(1251, R"({"uId":4242,"nickName":"新用户","Birthday":"0"})"))));
    EXPECT_EQ(1, responseCode(answerOf(postBf(164, R"({"userId":4242,"port":1})"))));
    EXPECT_EQ("新用户", server().state().profile(4242)["nickName"]);
    EXPECT_EQ(0, responseCode(answerOf(postBf(1251, R"({"uId":"abc"})"))));
}

std::vector<std::string> orderIds(const rapidjson::Document& answer) {
    std::vector<std::string> ids;
    if (!answer.HasMember("orderData")) return ids;
    for (const auto& tile : answer["orderData"].GetArray())
        ids.push_back(tile["orderId"].GetString());
    return ids;
}

TEST_F(DemoServerAnswers, FanShowPagesFollowTheClientsNumbering) {
    const auto page = [&](const std::string& pageNo) {
        return orderIds(
            answerOf(postBf(220, R"({"userId":0,"pageNo":)" + pageNo + R"(,"pageSize":4})")));
    };
    using Ids = std::vector<std::string>;
    const Ids first = {"FS201506001", "FS201506002", "FS201506003", "FS201506004"};
    EXPECT_EQ(first, page("0"));
    EXPECT_EQ(first, page("1"));
    EXPECT_EQ((Ids{"FS201506005", "FS201506006", "FS201506007", "FS201506008"}), page("2"));
    EXPECT_EQ((Ids{"FS201506009", "FS201506010"}), page("3"));
    EXPECT_EQ(Ids{}, page("4"));
    EXPECT_EQ(0, responseCode(answerOf(postBf(220, R"({"userId":0,"pageNo":1,"pageSize":0})"))));
    EXPECT_EQ(0, responseCode(answerOf(postBf(220, R"({"userId":0,"pageNo":-1,"pageSize":4})"))));
}

int tileMember(const rapidjson::Document& answer, const std::string& orderId, const char* name) {
    for (const auto& tile : answer["orderData"].GetArray()) {
        if (orderId == tile["orderId"].GetString()) return tile[name].GetInt();
    }
    return -1;
}

TEST_F(DemoServerAnswers, AFlowerCountsOncePerUserAndShowsOnTheHomePage) {
    const rapidjson::Document given =
        answerOf(postBf(222, R"({"orderId":"FS201506001","userId":57})"));
    EXPECT_EQ(1, responseCode(given));
    EXPECT_EQ(13, given["flowersCount"].GetInt());  // 12 in the fixture, plus this one
    EXPECT_EQ(0, responseCode(answerOf(postBf(222, R"({"orderId":"FS201506001","userId":57})"))));
    EXPECT_EQ(14,
              answerOf(postBf(222, R"({"orderId":"FS201506001","userId":1002})"))["flowersCount"]
                  .GetInt());

    const rapidjson::Document mine =
        answerOf(postBf(220, R"({"userId":57,"pageNo":0,"pageSize":4})"));
    EXPECT_EQ(14, tileMember(mine, "FS201506001", "followers"));
    EXPECT_EQ(1, tileMember(mine, "FS201506001", "sendFlowersCount"));
    EXPECT_EQ(0, tileMember(mine, "FS201506002", "sendFlowersCount"));
    const rapidjson::Document anyone =
        answerOf(postBf(220, R"({"userId":0,"pageNo":0,"pageSize":4})"));
    EXPECT_EQ(0, tileMember(anyone, "FS201506001", "sendFlowersCount"));
}

TEST_F(DemoServerAnswers, FlowersNeedAKnownUserAndAnExistingFanShow) {
    struct Row {
        const char* json;
        const char* reason;
    };
    const Row rows[] = {
        {R"({"orderId":"FS201506001","userId":999})", "not logged in"},
        {R"({"orderId":"FS201506001","userId":0})", "not logged in"},
        {R"({"orderId":"NOPE","userId":57})", "no fan show"},
        {R"({"userId":57})", "needed"},
    };
    for (const Row& row : rows) {
        const rapidjson::Document answer = answerOf(postBf(222, row.json));
        EXPECT_EQ(0, responseCode(answer)) << row.json;
        EXPECT_NE(std::string::npos,
                  std::string(answer["responseMsg"].GetString()).find(row.reason))
            << row.json;
    }
}

TEST_F(DemoServerAnswers, ConcurrentFlowersAreAllCounted) {
    const int users[] = {57, 1001, 1002, 1003, 1004, 1005};
    std::vector<std::thread> threads;
    for (const int user : users) {
        threads.emplace_back([this, user] {
            httplib::Client own("127.0.0.1", server().port());
            httplib::Headers headers{{"CMD", "222"}};
            own.Post(kResultPath, headers,
                     R"(BF={"orderId":"FS201506004","userId":)" + std::to_string(user) + "}",
                     kCurlDefaultType);
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(6, server().state().flowersGiven("FS201506004"));
    EXPECT_EQ(6u, server().journal().entriesFor(222).size());
}

TEST(DemoServerStart, RefusesAFixtureFolderWithoutAnswers) {
    tv::demo::DemoServerOptions options;
    options.fixtureFolder = "/nonexistent/fixtures";
    tv::demo::DemoServer server(options);
    EXPECT_FALSE(server.start());
    EXPECT_NE(std::string::npos, server.lastError().find("/nonexistent/fixtures"));
    EXPECT_FALSE(server.isRunning());
}

TEST(DemoServerStart, StopsAndStartsAgainOnAFreePort) {
    tv::demo::DemoServer server;
    ASSERT_TRUE(server.start()) << server.lastError();
    EXPECT_FALSE(server.start());
    EXPECT_EQ("http://127.0.0.1:" + std::to_string(server.port()), server.baseUrl());
    EXPECT_EQ(server.baseUrl() + "/app/reqApp/result/", server.serverFaceUrl());
    EXPECT_EQ(server.baseUrl() + "/", server.platformUrl());
    server.stop();
    EXPECT_FALSE(server.isRunning());
    ASSERT_TRUE(server.start()) << server.lastError();
    httplib::Client client("127.0.0.1", server.port());
    const auto result = client.Post("/app/reqApp/result/", httplib::Headers{{"CMD", "602"}},
                                    "BF={}", kCurlDefaultType);
    ASSERT_TRUE(result);
    EXPECT_EQ(200, result->status);
}

}  // namespace
}  // namespace demotest
