/*
 * Drives a demo server over HTTP and checks what it answers to the client's commands. One table
 * pairs commands with a request body, an expected code and the typed JSON members the answer must
 * hold; three tests walk it, for the answers themselves, for coverage of the server's routes, and
 * for the URLs inside the answers. Further tests follow state across several requests, such as
 * flowers, logins and saved profiles, where the order of the posts is part of the check. The last
 * group builds servers of its own to test starting, refusing and restarting.
 */
#include <rapidjson/pointer.h>

#include <functional>
#include <set>
#include <thread>

#include "DemoServerHarness.h"
#include "protocol/Cmd.h"
#include "tools/demo-server/CommandTable.h"

namespace demotest {
namespace {

// The JSON types a member can be required to have. Int is the narrower of the two numeric kinds:
// 30 passes as Int and as Number, while 4.5 or 30.0, which RapidJSON stores as doubles, pass only
// as Number.
enum class Kind { Text, Int, Number, Array };

// One requirement on an answer: the value found at a JSON Pointer must exist and have the given
// kind. Numbers in the path index arrays from zero, so "/ads/0/1" is the second item of the first
// entry of "ads", and a high index such as "/userWardrobeLlist/17/imageUrl" also demands at least
// 18 entries.
struct Expected {
    const char* pointer;
    Kind kind;
};

// Each command as the client sends it, and the members its answer parser reads.
struct CommandCase {
    int command;
    // The request parameters as JSON text. Long ones are written as adjacent raw string literals,
    // which the compiler joins with nothing in between, so the comma between two members has to
    // stand inside one of the pieces.
    std::string json;
    // Empty when only the envelope, that is the code and the message, is to be checked. The
    // members are looked up whatever successCode says, so a row that expects 0 can still list
    // some, as the one for kShopPreview does.
    std::vector<Expected> members;
    // Rows that expect a refusal also carry 0 here, so the value alone does not tell a refusal
    // from one of those successes. It has to be spelled out before plainText can be set, because
    // the rows are filled by position: {}, 1, true.
    int successCode = 1;     // 407, 406 and 601 succeed with 0
    // When this is set, members and successCode are not looked at: the answer only has to come
    // with status 200 and a body that is not empty, and the URL test leaves the row out.
    bool plainText = false;  // the answer is a bare text, not JSON (1610)
};

// The table lives in a function-local static, so it is built on the first call and the returned
// reference stays valid for the tests that share it. A new command with a fixture of its own needs
// a row here, or EveryCommandInTheTableIsCovered fails.
const std::vector<CommandCase>& commandCases() {
    // Order matters, as the rows of one test go to the same server one after the other. A
    // kSubAccountCode row comes directly before each row that creates a sub-account, with the same
    // mobile number, so that the code has been requested when it is sent back. Rows that delete
    // name ids that no later row asks for: garment 2018 goes while 2001 is still read, message 502
    // goes and 501 is read next. A command may appear twice, as kOwnerPrivacy does with type 2 and
    // type 1.
    static const std::vector<CommandCase> cases = {
        {Cmd::kVersion,
         R"({"Msg":"welcome to download new version","type":1})",
         {{"/versionMsg/0/updateUrl", Kind::Text},
          {"/versionMsg/0/version", Kind::Text},
          {"/versionMsg/0/isForcedUpdates", Kind::Text}}},
        {Cmd::kAccountCheck, R"({"userId":57,"port":1})", {}},
        {Cmd::kSaveLoginProfile,
         R"({"uId":57,"nickName":"小雅","sex":"0","Birthday":"0","qq":"","mobile":"13800000057","weixin":"",)"
         R"("sinaWeibo":"","userMoney":"0","photo":"","previewPhoto":"","name":""})",
         {}},
        {Cmd::kBanners,
         R"({"adid":1})",
         {{"/ads", Kind::Array}, {"/ads/0/0", Kind::Text}, {"/ads/0/1", Kind::Text}}},
        {Cmd::kFanShows,
         R"({"userId":0,"pageNo":0,"pageSize":4})",
         {{"/systemTime", Kind::Text}, {"/orderData", Kind::Array}}},
        {Cmd::kGiveFlower,
         R"({"orderId":"FS201506002","userId":57})",
         {{"/flowersCount", Kind::Int}}},
        // wardrobe and virtual model
        {Cmd::kWardrobeTip,
         R"({"userId":57})",
         {{"/pointOut1", Kind::Text}, {"/pointOut2", Kind::Text}}},
        {Cmd::kWardrobe,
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
        {Cmd::kDeleteGarment,
         R"({"userId":57,"apparelId":"2018"})",
         {{"/ordresStatus", Kind::Int}}},
        {Cmd::kGarmentTags,
         R"({"userId":57,"trappId":2001,"type":0})",
         {{"/trappInfo/priceInterval", Kind::Text},
          {"/trappInfo/season", Kind::Text},
          {"/trappInfo/loveDegree", Kind::Int},
          {"/trappTypeList/4/attribute", Kind::Text},
          {"/styleList/0/id", Kind::Int},
          {"/patternList/0/type", Kind::Text},
          {"/seasonList/3/attribute", Kind::Text}}},
        {Cmd::kSaveTags,
         R"({"userId":57,"apparelId":2001,"type":800020,"style":2,"pattern":1,"season":"1",)"
         R"("loveDegree":3,"priceInterval":"100-200"})",
         {}},
        {Cmd::kDecorationPackages,
         R"({"userId":57})",
         {{"/packageList/1/element/0/2/url", Kind::Text},
          {"/packageList/0/count", Kind::Int},
          {"/wardrobeConfigList/1/wElement/2/0/url", Kind::Text},
          {"/userWardrobeInfo/0/ultimateDate", Kind::Text},
          {"/userWardrobeInfo/0/wStatus", Kind::Int}}},
        {Cmd::kBatchCutout,
         R"({"userId":57,"personsId":0,"apparelId":"2001,2002"})",
         {{"/orderInfo/id", Kind::Text}, {"/orderInfo/createtime", Kind::Text}}},
        {Cmd::kCancelBatchCutout, R"({"orderId":"PL201506001"})", {}},
        {Cmd::kApplyDecoration, R"({"userId":57,"wId":11})", {}},
        {Cmd::kGarmentPictures, R"({"userId":57})", {{"/content/0/imageUrl", Kind::Text}}},
        {Cmd::kExpandWardrobe, R"({"userId":57})", {}},
        // Without a picture an upload is refused.
        {Cmd::kUploadGarment, R"({"userId":57,"typeId":0})", {}, 0},
        {Cmd::kUploadCutout, R"({"userId":57,"typeId":0,"apparelId":2001})", {}, 0},
        {Cmd::kCommitClip, R"({"userId":57})", {{"/upLoadMsg", Kind::Int}}},
        {Cmd::kModel,
         R"({"userId":57})",
         {{"/modelAttibutes/0/imageUrl", Kind::Text},
          {"/modelAttibutes/13/point", Kind::Int},
          {"/modelAttibutes/0/zoom", Kind::Int},
          {"/modelAttibutes/0/rotationAngle", Kind::Int},
          {"/modelAttibutes/0/modelSex", Kind::Int}}},
        {Cmd::kSaveModel,
         R"({"userId":57,"id":3009,"point":16,"imageUrl":"33","sex":1})",
         {{"/id", Kind::Int}}},
        // A share without its picture is refused; ModelRoadsTest uploads one.
        {Cmd::kUploadShare, R"({"userId":57})", {}, 0},
        {Cmd::kFittingTemplates,
         R"({"type":800020,"pageNo":0,"pageSize":1000,"userId":57})",
         {{"/weatherList/0/imageUrl", Kind::Text}, {"/weatherList/0/syId", Kind::Int}}},
        {Cmd::kSaveModelBody,
         R"({"userId":57})",
         {{"/result/bodyUrl", Kind::Text}, {"/result/rightLegUrl", Kind::Text}}},
        {Cmd::kGarmentInfo,
         R"({"apparelId":2001})",
         {{"/apparelInfo/priceInterval", Kind::Text}, {"/apparelInfo/loveDegree", Kind::Int}}},
        {Cmd::kBodyShow,
         R"({"orderId":"O1"})",
         {{"/orderMap/date", Kind::Text}, {"/orderMap/imageUrl", Kind::Text}}},
        {Cmd::kHeadShow, R"({"userId":57})", {{"/photo", Kind::Text}, {"/preview", Kind::Text}}},
        // login, my page and settings (the platform's answers carry "result" and "message")
        {Cmd::kLogin,
         R"({"account":"13800000001","pwd":"demo123"})",
         {{"/data/uId", Kind::Int}, {"/userId", Kind::Int}, {"/authority", Kind::Array}}},
        {Cmd::kRegisterCode, R"({"mobile":"13900000001"})", {}},
        {Cmd::kRegisterCodeAgain, R"({"mobile":"13900000001"})", {}},
        // Registering and resetting need the code the platform texted; AccountRoadsTest goes
        // through with it. Without it the answer is a refusal in both envelopes.
        {Cmd::kRegister, R"({"mobile":"13900000001","password":"x","mobileCode":"0"})", {}, 0},
        {Cmd::kCheckCode, R"({"mobile":"13800000057"})", {}},
        {Cmd::kResetCode, R"({"mobile":"13800000057"})", {}},
        {Cmd::kResetPassword, R"({"mobile":"13800000057","password":"x","mobileCode":"0"})", {}, 0},
        {Cmd::kMyPageState,
         R"({"userId":57})",
         {{"/userBaseInfo/state", Kind::Int}, {"/userBaseInfo/photo", Kind::Text}}},
        {Cmd::kPlatformProfile,
         R"({"id":57})",
         {{"/data/photo", Kind::Text}, {"/data/msgNum", Kind::Int}, {"/data/mobile", Kind::Text}}},
        {Cmd::kMyProfile,
         R"({"userId":57})",
         {{"/userDate/nick_name", Kind::Text},
          {"/userDate/age", Kind::Int},
          {"/likeStylelist", Kind::Array},
          {"/niceIndexlist/0/attribute", Kind::Text},
          {"/consumptionTypelist/0/id", Kind::Int}}},
        {Cmd::kSaveProfile, R"({"userId":57})", {}},
        {Cmd::kSavePublicProfile, R"({"id":57})", {}},
        {Cmd::kPublicProfile, R"({"id":57})", {{"/data/customerMoney", Kind::Number}}},
        {Cmd::kHeadPicture, R"({"shopUserId":57})", {{"/userInfoMap/photo", Kind::Text}}},
        {Cmd::kChangePassword,
         R"({"userId":"59","oldpassword":"demo123","newpassword":"demo123"})",
         {}},
        {Cmd::kSettings,
         R"({"userId":57,"type":1})",
         {{"/type", Kind::Int}, {"/status", Kind::Text}}},
        {Cmd::kPayPasswordCode, R"({"userId":57,"mobile":"13800000057"})", {}},
        {Cmd::kMobile, R"({"userId":57})", {{"/mobile", Kind::Text}}},
        {Cmd::kFeedback, R"({"userId":57,"advice":"很好用","type":1,"target":""})", {}},
        // styling orders, order management and payments
        {Cmd::kRequirementOptions,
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
        {Cmd::kShopPreview,
         R"({"userId":57,"starId":"1001"})",
         {{"/starBaseInfoAndShopConfigList/0/name", Kind::Text},
          {"/starBaseInfoAndShopConfigList/0/price", Kind::Int},
          {"/starBaseInfoAndShopConfigList/0/photo", Kind::Text}},
         0},
        {Cmd::kFanShowPage,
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
        {Cmd::kHideGarment, R"({"userId":57,"type":1,"data":"3101"})", {}, 0},
        {Cmd::kStylingOrder, "{}", {{"/orderId", Kind::Text}}},
        // An order id that 4020 did not hand out is refused (the road is played in full by the
        // orders tests).
        {Cmd::kSubmitRequirement, R"({"userId":57,"starId":58,"orderId":"DP201506010001"})", {}, 0},
        {Cmd::kSaveStylingOrder, R"({"orderId":"DP201506010001"})", {}},
        {Cmd::kPayOrder, "{}", {{"/orderId", Kind::Text}}},
        {Cmd::kSavePayOrder, R"({"orderId":"PO201506010001"})", {}},
        {Cmd::kRechargeOrder, R"({"uId":57,"payMoney":100})", {{"/data/orderId", Kind::Text}}},
        {Cmd::kRecordRecharge, R"({"userId":57,"money":100,"orderId":"CZ201506010001"})", {}},
        {Cmd::kWardrobeOrder, "{}", {}, 1, true},
        {Cmd::kSaveWardrobeOrder, R"({"orderId":"YG201506010001"})", {}},
        {Cmd::kWardrobePaid, R"({"userId":57,"type":2,"orderId":"YG201506010001"})", {}},
        {Cmd::kOrderTabs,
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
        {Cmd::kOrderAction,
         R"({"orderId":"DP201506010001","approver":1002,"action":"doAcceptOrder"})",
         {},
         0},
        {Cmd::kRequirementToDress,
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
        {Cmd::kOrderDetail,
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
        {Cmd::kOrderWardrobe,
         R"({"orderId":"DP201506010001","type":6})",
         {{"/apparellist/0/imageUrl", Kind::Text},
          {"/apparellist/0/apparelId", Kind::Int},
          {"/apparellist/0/dispose", Kind::Int},
          {"/apparellist/0/type", Kind::Int}}},
        {Cmd::kOpenedWardrobe,
         R"({"userId":57,"type":800023})",
         {{"/apparellist/0/imageUrl", Kind::Text},
          {"/apparellist/0/prior", Kind::Int},
          {"/apparellist/0/isShow", Kind::Int},
          {"/apparellist/0/apparelId", Kind::Int}},
         0},
        {Cmd::kSubmitOutfit,
         R"({"orderId":"DP201506010001","userId":1002,"topId":"2001","message":"m"})",
         {},
         0},
        // my orders
        {Cmd::kMyOrders,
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
        {Cmd::kOrderChange,
         R"({"orderId":"DP201506010001","type":1,"reason":"late"})",
         {{"/orderMsg", Kind::Int}}},
        {Cmd::kOrderTrack,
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
        {Cmd::kMyOrderDetail,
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
        {Cmd::kUploadDiary, R"({"userId":57,"appId":"2001,2002","commentContent":"c"})", {}},
        // A "BF=" body brings no picture: the celebrity's uploads are refused (the loopback tests
        // of the business screens send them with their pictures).
        {Cmd::kUploadCelebrityShow, R"({"userId":59,"place":1})", {}, 0},
        {Cmd::kUploadCelebrityHead, R"({"userId":59,"type":"head"})", {}, 0},
        // Without the photo part.
        {Cmd::kUploadCertification,
         R"({"orderId":"DP201506010001","score":4.5,"commentContent":"c"})",
         {},
         0},
        // sub-accounts, pay information, account payment and the account page
        {Cmd::kSubAccounts,
         R"({"userId":58})",
         {{"/sublist/0/id", Kind::Int},
          {"/sublist/0/regDatetime", Kind::Text},
          {"/sublist/0/mobile", Kind::Text}}},
        {Cmd::kSubAccountCode, R"({"userId":57,"mobile":"13900000311"})", {}},
        {Cmd::kCreateSubAccount,
         R"({"userId":57,"mobile":"13900000311","password":"pw","code":"246810"})",
         {{"/orderId", Kind::Text}}},
        {Cmd::kPayInfo,
         R"({"userId":57,"payType":4,"orderId":"ZH201506010001"})",
         {{"/payMoney", Kind::Number}, {"/userMoney", Kind::Number}, {"/orderTime", Kind::Text}}},
        {Cmd::kSaveSubAccountRights,
         R"({"userId":57,"subId":"303","authoritys":"1,2","projectId":1})",
         {}},
        {Cmd::kDeleteSubAccount, R"({"userId":58,"subId":"60"})", {}},
        // The pay password 123456 as its digest.
        {Cmd::kAccountPayment,
         R"({"uId":57,"orderId":"ZH201506010001","payPassword":"e10adc3949ba59abbe56e057f20f883e"})",
         {{"/code", Kind::Int}}},
        {Cmd::kRecordAccountPayment,
         R"({"userId":57,"payType":1,"orderId":"ZH201506010001","action":1})",
         {{"/userMoney", Kind::Number}, {"/subId", Kind::Int}}},
        {Cmd::kSubAccountRights,
         R"({"userId":57,"subId":"303","projectId":1})",
         {{"/authList/0/authorityId", Kind::Int}}},
        {Cmd::kSubAccountCode, R"({"userId":59,"mobile":"13900000312"})", {}},
        {Cmd::kCelebritySubAccount,
         R"({"userId":59,"username":"13900000312","password":"pw","code":"246810"})",
         {{"/subId", Kind::Int}}},
        {Cmd::kPaidSubAccount,
         R"({"userId":57,"orderId":"ZH201506010001"})",
         {{"/subId", Kind::Int}}},
        {Cmd::kAccount,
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
        {Cmd::kCelebrities,
         R"({"condition":"","sex":3,"sortType":"","name":""})",
         {{"/starList/0/nick_name", Kind::Text},
          {"/starList/0/name_PY", Kind::Text},
          {"/starList/0/price", Kind::Number}}},
        {Cmd::kFanShowList,
         R"({"userId":57,"sex":3,"style":-1,"sort":"dateDes","pageNo":1,"pageSize":10})",
         {{"/sort", Kind::Text}, {"/fansShowList/0/collocationImageUrl", Kind::Text}}},
        {Cmd::kStyles, R"({"code":0})", {{"/attributeList/11/attribute", Kind::Text}}},
        {Cmd::kStylists,
         R"({"sortTypeId":1,"startNum":0,"num":10,"minPrice":0,"maxPrice":0,"majorArray":""})",
         {{"/talentList/0/attribute", Kind::Text}, {"/talentList/0/avgScore", Kind::Number}}},
        {Cmd::kShopPage,
         R"({"userId":57,"shopUserId":58})",
         {{"/shopShows/0/imageUrl", Kind::Text},
          {"/shopinfo/scorce", Kind::Number},
          {"/isFans", Kind::Int},
          {"/systemTime", Kind::Text}}},
        {Cmd::kShopFanShows,
         R"({"shopUserId":58,"startNum":0,"num":10,"userId":57})",
         {{"/fansShowList/0/applyer", Kind::Int}}},
        {Cmd::kProfileDetail, R"({"shopUserId":57})", {{"/userInfoMap/like_brand", Kind::Text}}},
        {Cmd::kCustomerRecord,
         R"({"id":57})",
         {{"/data/birthday", Kind::Text}, {"/data/sex", Kind::Int}}},
        {Cmd::kOwnerPrivacy, R"({"ownerId":1001,"type":2})", {{"/fit", Kind::Int}}},
        {Cmd::kDiaries,
         R"({"userId":57,"lookUser":57,"startNum":0,"num":10})",
         {{"/wearDiary/0/GoGe/0/imageUrl", Kind::Text}, {"/userInfo/0/userType", Kind::Int}}},
        {Cmd::kDiaryDetail,
         R"({"orderId":"RJ201506010001","lookUser":57})",
         {{"/wearDiaryDetail/GoGe/0/imageUrl", Kind::Text}}},
        {Cmd::kStylistDiary,
         R"({"orderId":"RJ201506010001","lookUser":57})",
         {{"/wearDetail/approverPhoto", Kind::Text}, {"/wearDetail/isFans", Kind::Int}}},
        {Cmd::kDeleteDiary, R"({"orderId":"RJ201505200001"})", {{"/isDele", Kind::Int}}},
        {Cmd::kFollows,
         R"({"userId":57,"type":0,"start":0,"Num":10})",
         {{"/type", Kind::Int}, {"/ordersIndexDataByDesc/0/NAME", Kind::Text}}},
        {Cmd::kFansManagement,
         R"({"userId":58,"sort":0,"pageNo":0,"pageSize":10})",
         {{"/fansShowList/0/sortTime", Kind::Text}}},
        {Cmd::kFlowerGivers,
         R"({"orderId":"FS201506001","pageNo":0,"pageSize":100})",
         {{"/flowersList/0/fensixiu", Kind::Int}}},
        {Cmd::kShopComments,
         R"({"userId":58,"startNum":0,"num":10,"type":"time"})",
         {{"/commentList/0/score", Kind::Number}}},
        {Cmd::kMessageCounts, R"({"userId":"57"})", {{"/mySystemMsgCount", Kind::Int}}},
        {Cmd::kOwnerPrivacy, R"({"ownerId":1001,"type":1})", {{"/fit", Kind::Int}}},
        {Cmd::kMessages,
         R"({"userId":57,"pageNo":1,"pageSize":10})",
         {{"/sysInfoList/list", Kind::Array}}},
        {Cmd::kDeleteMessages, R"({"userId":57,"id":"502"})", {}},
        {Cmd::kMessageDetail,
         R"({"userId":57,"id":501})",
         {{"/sysInfoMsg", Kind::Text}, {"/datetime", Kind::Text}}},
        {Cmd::kHotSearches, R"({"reqTop":10})", {{"/topPerson/0/searchCounts", Kind::Int}}},
        {Cmd::kSearch,
         R"({"type":1,"pageNo":1,"pageSize":10,"value":"林"})",
         {{"/searchList/0/userType", Kind::Int}}},
        {Cmd::kRecordSearch, R"({"userId":57,"inputString":"林","searchType":1})", {}},
        {Cmd::kMyShadow,
         R"({"userId":57})",
         {{"/noBinding", Kind::Int}, {"/cusInfo/concept", Kind::Text}}},
        {Cmd::kReviewShadow, R"({"id":3001,"review":"很好"})", {{"/isSave", Kind::Int}}},
        {Cmd::kCityShadows,
         R"({"cityId":1,"startNum":0,"num":10})",
         {{"/shadowList/0/constellation", Kind::Text}}},
        {Cmd::kShadowProfile,
         R"({"customId":3001,"startNum":0,"num":5})",
         {{"/shadow/concept", Kind::Text}, {"/reviews/0/joindate", Kind::Text}}},
        {Cmd::kBindShadow, R"({"customId":3001,"userId":57})", {{"/isFriend", Kind::Int}}},
        {Cmd::kShadowOrder,
         R"({"userId":57,"shadowId":3001,"count":2,"weixin":"wx"})",
         {{"/price", Kind::Number}, {"/orderId", Kind::Text}, {"/createTime", Kind::Text}}},
        {Cmd::kCities,
         R"({"x":116.4,"y":39.9})",
         {{"/city/c_name", Kind::Text},
          {"/hotCity", Kind::Array},
          {"/cityList/0/c_initial", Kind::Text}}},
        // A wrong code, and so no pay password set: AccountRoadsTest goes through with the code.
        {Cmd::kCheckPayPasswordCode, R"({"userId":57,"mobile":"13800000057","code":"x"})", {}, 0},
        {Cmd::kSetPayPassword, R"({"userId":57,"password":"123456"})", {}, 0},
        {Cmd::kCelebrityApplication,
         R"({"userId":57,"name":"王小雅","nickName":"小雅","identity":"110101199203080011",)"
         R"("type":"时尚博主","mobile":"13800000057","publicAccount":"xiaoya",)"
         R"("experience":[{"content":"主持","mobile":"13900000139","zhengmingren":"李老师"}]})",
         {}},
        {Cmd::kCertification, R"({"userId":57})", {}},
        {Cmd::kShopProfile,
         R"({"userId":58})",
         {{"/talentManage/0/majorStyle", Kind::Array}, {"/allmajorStyle/0/attribute", Kind::Text}}},
        {Cmd::kSaveShopProfile,
         R"({"userId":58,"operationLonger":8,"replyLonger":2,"slogan":"穿出自己的样子",)"
         R"("price":30,"majorStyle":"1,4","formerly":"时尚杂志编辑"})",
         {}},
        {Cmd::kBankCard, R"({"userId":57})", {}},
        {Cmd::kBanks, R"({"userId":12})", {{"/bankList/0", Kind::Text}}},
        {Cmd::kSaveBank, R"({"userId":57})", {}},
        {Cmd::kOpenShop, R"({"userId":57})", {}},
        {Cmd::kStylistApplication,
         R"({"userId":57,"name":"王小雅","identity":"110101199203080011","password":"135790",)"
         R"("cardOwner":"王小雅","bankCard":"6222020200112233445","bankName":"招商银行"})",
         {}},
        // No picture comes with a "BF=" body.
        {Cmd::kUploadCardFront, R"({"userId":57,"typeId":1})", {}, 0},
        {Cmd::kUploadCardBack, R"({"userId":57,"typeId":3})", {}, 0},
        {Cmd::kCelebrityProfile,
         R"({"userId":59})",
         {{"/shows/0/image_url", Kind::Text}, {"/price", Kind::Number}}},
        {Cmd::kSaveCelebrityProfile,
         R"({"userId":59,"ansTime":4,"doTime":24,"price":199,"slogan":"简单就是美"})",
         {}},
    };
    return cases;
}

// Tells whether a looked-up value is there and has the wanted JSON type. It takes the pointer just
// as rapidjson::Pointer::Get returns it, so callers need no check of their own.
bool hasKind(const rapidjson::Value* value, Kind kind) {
    // Get gives null when some step of the path does not exist, for example index 4 in a list of
    // three. A missing member thus fails in the same way as one of the wrong type.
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
    // Reached only by a value outside the four enumerators, since each case above returns. Leaving
    // out a default label lets compilers that warn about unhandled enumerators point here when a
    // Kind is added.
    return false;
}

// Walks a JSON value depth first and appends the strings that look like URLs. Arrays and objects
// are entered recursively; numbers, booleans, nulls and the names of members are passed over. The
// list is added to and not cleared, so a caller can gather the URLs of many answers in one vector,
// duplicates included.
void collectUrls(const rapidjson::Value& value, std::vector<std::string>& urls) {
    if (value.IsString()) {
        // The length is passed along because a JSON string may contain a NUL character, at which a
        // plain const char* conversion would stop.
        const std::string text(value.GetString(), value.GetStringLength());
        // With position 0, rfind can match only at the very start, which makes it a prefix test. A
        // string that still holds "{base}" is collected as well, so that it gets caught:
        // "{base}/images/a.png" does not start with the server's address and fails the URL test,
        // where a filter on "http" alone would have let it slip by.
        if (text.rfind("http", 0) == 0 || text.find("{base}") != std::string::npos)
            urls.push_back(text);
    } else if (value.IsArray()) {
        for (const auto& item : value.GetArray()) collectUrls(item, urls);
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject()) collectUrls(member.value, urls);
    }
}

// Recognises a PNG or JPEG by the bytes at its start, so an error page or a JSON text served in
// place of a picture is not taken for one. An empty body matches neither. The file name and the
// content type play no part.
bool isPicture(const std::string& bytes) {
    return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0 || bytes.rfind("\xFF\xD8\xFF", 0) == 0;
}

// Text messages carry one known code, so the roads that check it go through.
class DemoServerAnswers : public DemoServerTest {
protected:
    // GoogleTest makes a new fixture object for each TEST_F and calls this before its body, so the
    // server is started afresh and flowers or profiles saved by one test are not there in the
    // next.
    void SetUp() override {
        tv::demo::DemoServerOptions options;
        // Has to stay equal to the "code" that the kCreateSubAccount and kCelebritySubAccount rows
        // send. The rows meant to fail on the code send "0" or "x", which differ from it.
        options.smsCode = "246810";
        // The handler takes its two strings and drops them; the tests know the code beforehand and
        // have no need to read it from a message.
        options.onSms = [](const std::string&, const std::string&) {};
        // The options are moved from here, so they must be complete before this call and not be
        // used after it.
        startWith(std::move(options));
    }
};

// Posts the rows in table order and checks status, envelope and members of each answer. The checks
// on content are EXPECTs, so one bad row does not hide the rows after it; only a request without
// any response ends the test.
TEST_F(DemoServerAnswers, EveryStartUpAndHomeCommandAnswersWithItsFixture) {
    for (const CommandCase& row : commandCases()) {
        // Adds the command number to each failure reported inside this turn of the loop, since the
        // messages further down name just a member or print the body.
        SCOPED_TRACE(row.command);
        const auto result = postBf(row.command, row.json);
        // The result is false when no response came back, for instance on a lost connection. The
        // lines below dereference it, hence an ASSERT.
        ASSERT_TRUE(result);
        // Holds for the refusal rows too: a refused command is still a 200 in HTTP, and the
        // refusal shows only in the code inside the body.
        EXPECT_EQ(200, result->status);
        // Must come before the body is treated as JSON, because a bare text has neither an
        // envelope nor members to look up.
        if (row.plainText) {
            EXPECT_FALSE(result->body.empty());
            continue;
        }
        const rapidjson::Document answer = answerOf(result);
        // The platform's answers carry its own envelope.
        const bool platform = answer.HasMember("result") && !answer.HasMember("responseCode");
        // The presence of "result" alone would not be enough to pick the envelope. The answer to
        // kSaveModelBody uses "result" for an object with picture addresses ("/result/bodyUrl"),
        // and it is the responseCode next to it that keeps it out of the platform branch. An
        // answer with neither name falls to the responseCode side and fails below.
        const char* code = platform ? "result" : "responseCode";
        const char* text = platform ? "message" : "responseMsg";
        // The order of the three conditions counts: RapidJSON asserts when operator[] is used for
        // an absent member of a const document, or GetInt on a value that is no int. The && chain
        // stops before either can happen, and the test reports the body instead of aborting.
        EXPECT_TRUE(answer.HasMember(code) && answer[code].IsInt() &&
                    answer[code].GetInt() == row.successCode)
            << result->body;
        EXPECT_TRUE(answer.HasMember(text) && answer[text].IsString());
        for (const Expected& member : row.members) {
            // The lookup starts at the root of the document and yields null for a path that leads
            // nowhere, which hasKind turns into a plain failure with the path as its message.
            EXPECT_TRUE(hasKind(rapidjson::Pointer(member.pointer).Get(answer), member.kind))
                << member.pointer;
        }
    }
}

// Compares the server's route table with the rows above, from route to row: a route without a row
// is reported by its number. It sends no requests of its own.
TEST_F(DemoServerAnswers, EveryCommandInTheTableIsCovered) {
    // A set, since some commands have two rows and only their presence is of interest here.
    std::set<int> covered;
    for (const CommandCase& row : commandCases()) covered.insert(row.command);
    for (const auto& route : tv::demo::CommandTable::routes()) {
        // Commands still on the minimal success answer have no members to check; the client's
        // loopback test sends each of them.
        if (std::string(route.fixture) == "minimal-success") continue;
        // EXPECT and not ASSERT, so that one run lists the number of each route still lacking a
        // row.
        EXPECT_TRUE(covered.count(route.command)) << route.command;
    }
}

// The row for kFanShows asks only that "orderData" is an array. This test opens the array and
// checks each tile, for texts that are not empty and for numbers that are ints.
TEST_F(DemoServerAnswers, FanShowTilesCarryEveryMemberTheHomePageReads) {
    const rapidjson::Document answer =
        answerOf(postBf(Cmd::kFanShows, R"({"userId":0,"pageNo":0,"pageSize":4})"));
    // An ASSERT because the next lines call Size and GetArray, which RapidJSON allows on arrays
    // only.
    ASSERT_TRUE(answer.HasMember("orderData") && answer["orderData"].IsArray());
    // The fixtures hold more than four fan shows, so a page size of 4 has to be filled completely.
    // It also keeps the loop below from passing over an empty list with nothing checked.
    ASSERT_EQ(4u, answer["orderData"].Size());
    for (const auto& tile : answer["orderData"].GetArray()) {
        for (const char* text : {"collocationImageUrl", "photo", "nick_name", "orderId"}) {
            // The length is tested as well as the type, so an empty picture address or name counts
            // as missing.
            EXPECT_TRUE(tile.HasMember(text) && tile[text].IsString() &&
                        tile[text].GetStringLength() > 0)
                << text;
        }
        for (const char* number : {"bStarIcon", "followers", "base_info_id", "sendFlowersCount"}) {
            EXPECT_TRUE(tile.HasMember(number) && tile[number].IsInt()) << number;
        }
    }
}

// Gathers the URLs from the JSON answers, then requires each to begin with the address of the
// running server. Those with "/images/" in them are also fetched and have to turn out to be
// pictures.
TEST_F(DemoServerAnswers, UrlsPointBackAtTheServerAndPicturesAreServed) {
    std::vector<std::string> urls;
    for (const CommandCase& row : commandCases()) {
        // The bare text is not JSON, so there is no document to walk through.
        if (row.plainText) continue;
        const rapidjson::Document answer = answerOf(postBf(row.command, row.json));
        collectUrls(answer, urls);
    }
    // The kFanShows row fetched just the first four tiles. A page size of 100 brings the later
    // ones too, FS201506005 to FS201506010, so that their pictures are checked as well.
    const rapidjson::Document allShows =
        answerOf(postBf(Cmd::kFanShows, R"({"userId":0,"pageNo":1,"pageSize":100})"));
    collectUrls(allShows, urls);
    // Without this an empty list would let the test pass, as the loop would not run once.
    ASSERT_FALSE(urls.empty());
    const std::string base = server().baseUrl() + "/";
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        // Fails when the address is a foreign one, and also when a "{base}" is left in the text.
        // It has to be an ASSERT: the cut made below for the request is right only for a URL that
        // starts with the base.
        ASSERT_EQ(0u, url.rfind(base, 0));
        if (url.find("/images/") == std::string::npos) continue;
        const auto picture = client().Get(url.substr(server().baseUrl().size()).c_str());
        ASSERT_TRUE(picture);
        EXPECT_EQ(200, picture->status);
        EXPECT_TRUE(isPicture(picture->body));
    }
}

// Follows one user id from unknown to known. 1003 is accepted from the start; 4242 is refused at
// first, then saves a login profile, and passes the very same check afterwards.
TEST_F(DemoServerAnswers, AccountCheckKnowsFixtureUsersAndEveryHostLogin) {
    EXPECT_EQ(1, responseCode(answerOf(postBf(Cmd::kAccountCheck, R"({"userId":1003,"port":1})"))));
    // Has to be asked before the profile is saved further down, as saving makes 4242 a known user.
    // The answer is kept in a variable because two lines read it.
    const rapidjson::Document unknown =
        answerOf(postBf(Cmd::kAccountCheck, R"({"userId":4242,"port":1})"));
    EXPECT_EQ(0, responseCode(unknown));
    // The message must name the id that was refused, not merely say that there was a refusal.
    EXPECT_NE(std::string::npos, std::string(unknown["responseMsg"].GetString()).find("4242"));
    // A request with no userId at all is refused in the same way as an unknown one.
    EXPECT_EQ(0, responseCode(answerOf(postBf(Cmd::kAccountCheck, R"({"port":1})"))));

    // Two of the members sent by the kSaveLoginProfile row are enough here besides the id; this is
    // the step that registers 4242.
    EXPECT_EQ(1,
              responseCode(answerOf(postBf(Cmd::kSaveLoginProfile,
                                           R"({"uId":4242,"nickName":"新用户","Birthday":"0"})"))));
    EXPECT_EQ(1, responseCode(answerOf(postBf(Cmd::kAccountCheck, R"({"userId":4242,"port":1})"))));
    // Reads the server's state directly instead of asking by another command, which shows that the
    // name itself was stored and not just the id.
    EXPECT_EQ("新用户", server().state().profile(4242)["nickName"]);
    // An id that is text but no number is refused. The table's rows send the id as a number.
    EXPECT_EQ(0, responseCode(answerOf(postBf(Cmd::kSaveLoginProfile, R"({"uId":"abc"})"))));
}

// Lists the order ids of a fan show answer in the order they came. They are copied into strings
// because callers pass a temporary document, whose memory is gone after the call. Each tile needs
// an "orderId" text, as RapidJSON asserts otherwise.
std::vector<std::string> orderIds(const rapidjson::Document& answer) {
    std::vector<std::string> ids;
    // An answer without the list gives the same empty result as an empty page. A caller that has
    // to tell a refusal from a page past the end must look at the response code.
    if (!answer.HasMember("orderData")) return ids;
    for (const auto& tile : answer["orderData"].GetArray())
        ids.push_back(tile["orderId"].GetString());
    return ids;
}

// Pins down the paging over the ten fan shows with a page size of 4. Pages 0 and 1 are both the
// first page; from there page n starts at index (n - 1) * 4, so page 2 starts at index 4 with
// FS201506005, and page 3 at index 8 with only two shows left.
TEST_F(DemoServerAnswers, FanShowPagesFollowTheClientsNumbering) {
    // The number is taken as text because it is pasted between two raw string pieces to form the
    // request body.
    const auto page = [&](const std::string& pageNo) {
        return orderIds(answerOf(
            postBf(Cmd::kFanShows, R"({"userId":0,"pageNo":)" + pageNo + R"(,"pageSize":4})")));
    };
    using Ids = std::vector<std::string>;
    const Ids first = {"FS201506001", "FS201506002", "FS201506003", "FS201506004"};
    EXPECT_EQ(first, page("0"));
    EXPECT_EQ(first, page("1"));
    EXPECT_EQ((Ids{"FS201506005", "FS201506006", "FS201506007", "FS201506008"}), page("2"));
    EXPECT_EQ((Ids{"FS201506009", "FS201506010"}), page("3"));
    // Page 4 would start at index 12, past the ten shows, and gives no ids.
    EXPECT_EQ(Ids{}, page("4"));
    // A page size of zero and a negative page number are refused through the response code. An
    // empty list of ids would not show that, since page 4 looks the same from there.
    EXPECT_EQ(0, responseCode(
                     answerOf(postBf(Cmd::kFanShows, R"({"userId":0,"pageNo":1,"pageSize":0})"))));
    EXPECT_EQ(0, responseCode(
                     answerOf(postBf(Cmd::kFanShows, R"({"userId":0,"pageNo":-1,"pageSize":4})"))));
}

// Finds a tile by its order id and returns one of its int members. The answer must have
// "orderData" and the tile the named int member, as nothing is checked here.
int tileMember(const rapidjson::Document& answer, const std::string& orderId, const char* name) {
    for (const auto& tile : answer["orderData"].GetArray()) {
        if (orderId == tile["orderId"].GetString()) return tile[name].GetInt();
    }
    // Stands for "no such tile on this page". The expected values in the test below are 0 or more,
    // so a missing tile cannot pass for a match.
    return -1;
}

// Counts through three gifts to the same fan show: 12 becomes 13 with user 57, the second try by
// 57 is refused, and user 1002 brings it to 14. Had the refused one been counted, the last figure
// would be 15.
TEST_F(DemoServerAnswers, AFlowerCountsOncePerUserAndShowsOnTheHomePage) {
    const rapidjson::Document given =
        answerOf(postBf(Cmd::kGiveFlower, R"({"orderId":"FS201506001","userId":57})"));
    EXPECT_EQ(1, responseCode(given));
    EXPECT_EQ(13, given["flowersCount"].GetInt());  // 12 in the fixture, plus this one
    EXPECT_EQ(0, responseCode(answerOf(
                     postBf(Cmd::kGiveFlower, R"({"orderId":"FS201506001","userId":57})"))));
    // The member is read within the same expression, while the temporary document still exists; a
    // reference to it must not be kept.
    EXPECT_EQ(14, answerOf(postBf(Cmd::kGiveFlower,
                                  R"({"orderId":"FS201506001","userId":1002})"))["flowersCount"]
                      .GetInt());

    // The total is the same for whoever asks, but "sendFlowersCount" depends on the userId in the
    // request: 1 for user 57 on the show they gave to, and 0 on the show next to it.
    const rapidjson::Document mine =
        answerOf(postBf(Cmd::kFanShows, R"({"userId":57,"pageNo":0,"pageSize":4})"));
    EXPECT_EQ(14, tileMember(mine, "FS201506001", "followers"));
    EXPECT_EQ(1, tileMember(mine, "FS201506001", "sendFlowersCount"));
    EXPECT_EQ(0, tileMember(mine, "FS201506002", "sendFlowersCount"));
    const rapidjson::Document anyone =
        answerOf(postBf(Cmd::kFanShows, R"({"userId":0,"pageNo":0,"pageSize":4})"));
    // User 0 has given nothing, so the same tile that shows 1 to user 57 shows 0 here.
    EXPECT_EQ(0, tileMember(anyone, "FS201506001", "sendFlowersCount"));
}

// Each row spoils one thing and expects code 0 with a message that names the cause, so a refusal
// for the wrong reason fails too.
TEST_F(DemoServerAnswers, FlowersNeedAKnownUserAndAnExistingFanShow) {
    struct Row {
        const char* json;
        // A fragment the message has to contain, not the whole of it.
        const char* reason;
    };
    // User 57 and show FS201506001 are a pair that works elsewhere in these tests. The first two
    // rows change only the user, the third only the show, and the last leaves the order id out.
    const Row rows[] = {
        {R"({"orderId":"FS201506001","userId":999})", "not logged in"},
        {R"({"orderId":"FS201506001","userId":0})", "not logged in"},
        {R"({"orderId":"NOPE","userId":57})", "no fan show"},
        {R"({"userId":57})", "needed"},
    };
    for (const Row& row : rows) {
        const rapidjson::Document answer = answerOf(postBf(Cmd::kGiveFlower, row.json));
        EXPECT_EQ(0, responseCode(answer)) << row.json;
        EXPECT_NE(std::string::npos,
                  std::string(answer["responseMsg"].GetString()).find(row.reason))
            << row.json;
    }
}

// Tries two logins that work and three that do not. For the good ones it checks whose id is
// returned and which rights come with it; the three refusals have to look alike.
TEST_F(DemoServerAnswers, TheLoginKnowsTheFixtureAccountsByMobileAndPassword) {
    struct Row {
        const char* label;
        std::string body;
        int responseCode;
        // This and the fields after it are read only for rows with responseCode 1; the zeros and
        // empty lists of the refused rows are there to fill the places.
        int userId;
        int isSelf;
        int subId;
        std::vector<int> authority;
    };
    // The rights expected for an account that logs in as itself. The sub-account in the next row
    // gets only 1 and 2 of them.
    const std::vector<int> all = {1, 2, 7, 8, 9, 99, 100};
    // The sub-account row is the one to watch: userId is 58, the account it belongs to, while its
    // own id 60 arrives as subId and isSelf is 0. For the celebrity's own login subId is 0 and
    // isSelf is 1.
    const std::vector<Row> rows = {
        {"the celebrity", R"({"account":"13800000001","pwd":"demo123"})", 1, 59, 1, 0, all},
        {"the stylist's sub-account",
         R"({"account":"13800000060","pwd":"demo123"})",
         1,
         58,
         0,
         60,
         {1, 2}},
        {"a wrong password", R"({"account":"13800000001","pwd":"demo124"})", 0, 0, 0, 0, {}},
        {"an account without a password", R"({"account":"13800000057","pwd":""})", 0, 0, 0, 0, {}},
        {"nobody", R"({"account":"13900000000","pwd":"demo123"})", 0, 0, 0, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const rapidjson::Document answer = answerOf(postBf(Cmd::kLogin, row.body));
        EXPECT_EQ(row.responseCode, responseCode(answer));
        if (row.responseCode != 1) {
            // One text for a wrong password, an account without a password and an unknown number:
            // the answer does not give away which numbers have an account.
            EXPECT_EQ("账号或密码错误", std::string(answer["responseMsg"].GetString()));
            EXPECT_FALSE(answer.HasMember("userId"));
            continue;
        }
        EXPECT_EQ(row.userId, answer["userId"].GetInt());
        // The id is sent in two places, and both must agree.
        EXPECT_EQ(row.userId, answer["data"]["uId"].GetInt());
        EXPECT_EQ(row.isSelf, answer["isSelf"].GetInt());
        EXPECT_EQ(row.subId, answer["subId"].GetInt());
        std::vector<int> rights;
        for (const auto& right : answer["authority"].GetArray()) rights.push_back(right.GetInt());
        // Vectors compare item by item, so the order of the rights counts as well as their values.
        EXPECT_EQ(row.authority, rights);
    }
    EXPECT_EQ(1, responseCode(answerOf(postBf(Cmd::kAccountCheck, R"({"userId":59})"))))
        << "a logged-in account is known";
}

// Checks which account the fixtures offer for the host's login: a full account, not a sub-account,
// that has a nickname. 57 is also the id that many of the table's requests send.
TEST_F(DemoServerAnswers, TheFixturesNameTheDemoUserForTheHostsLogin) {
    const tv::demo::DemoAccount* demo = server().hostLoginAccount();
    // Ends the test on a null pointer, which the lines below would dereference.
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(57, demo->userId);
    EXPECT_FALSE(demo->nickName.empty());
    EXPECT_FALSE(demo->isSubAccount());
}

// Six different users give a flower to one show at the same time. Different users are needed
// because a second flower from the same user is refused; this way exactly six must be counted, and
// a lower figure means that an update was lost.
TEST_F(DemoServerAnswers, ConcurrentFlowersAreAllCounted) {
    const int users[] = {57, 1001, 1002, 1003, 1004, 1005};
    std::vector<std::thread> threads;
    for (const int user : users) {
        // The user is captured by value, since the loop variable ends with its turn while the
        // thread may still be running. The thread checks nothing itself; the figures are compared
        // after the joins.
        threads.emplace_back([this, user] {
            // Each thread has a client of its own, so the requests do not have to wait for one
            // another on a shared one.
            httplib::Client own("127.0.0.1", server().port());
            // The command number as text. It has to be the number of Cmd::kGiveFlower, under which
            // the journal is searched at the end.
            httplib::Headers headers{{"CMD", "222"}};
            own.Post(kResultPath, headers,
                     R"(BF={"orderId":"FS201506004","userId":)" + std::to_string(user) + "}",
                     kCurlDefaultType);
        });
    }
    // All requests must be finished before the count is read. A std::thread that is destroyed
    // without having been joined also ends the program.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(6, server().state().flowersGiven("FS201506004"));
    // The journal shows how many requests arrived. Together with the line above it tells a flower
    // that was not counted from a request that never reached the server.
    EXPECT_EQ(6u, server().journal().entriesFor(Cmd::kGiveFlower).size());
}

// A folder that does not exist makes start return false, with the path in the error so that the
// user sees which folder was meant. The server must not be left running after that.
TEST(DemoServerStart, RefusesAFixtureFolderWithoutAnswers) {
    tv::demo::DemoServerOptions options;
    options.fixtureFolder = "/nonexistent/fixtures";
    tv::demo::DemoServer server(options);
    EXPECT_FALSE(server.start());
    EXPECT_NE(std::string::npos, server.lastError().find("/nonexistent/fixtures"));
    EXPECT_FALSE(server.isRunning());
}

// A port another server listens on is not shared: the second server does not start.
TEST(DemoServerStart, APortThatIsTakenIsRefused) {
    tv::demo::DemoServer first;
    // A fixed port, as the desktop program asks for; a free one when it happens to be taken.
    if (!first.start(28649)) {
        // Without an argument start finds a port by itself. The same object is used again, so a
        // start that failed must not prevent the next one.
        ASSERT_TRUE(first.start()) << first.lastError();
    }
    tv::demo::DemoServer second;
    // Asks for the port that the first server really has, which is not 28649 when the fallback was
    // taken. The first server has to stay alive until this line, or the port would be free again.
    EXPECT_FALSE(second.start(first.port()));
    EXPECT_NE(second.lastError().find("cannot listen"), std::string::npos) << second.lastError();
}

// Takes one server object through start, stop and start again. Its addresses are compared while it
// runs, as they contain the port it was given.
TEST(DemoServerStart, StopsAndStartsAgainOnAFreePort) {
    tv::demo::DemoServer server;
    ASSERT_TRUE(server.start()) << server.lastError();
    // A server that is running refuses a second start; the checks that follow expect it to go on
    // with its port.
    EXPECT_FALSE(server.start());
    EXPECT_EQ("http://127.0.0.1:" + std::to_string(server.port()), server.baseUrl());
    EXPECT_EQ(server.baseUrl() + "/app/reqApp/result/", server.serverFaceUrl());
    EXPECT_EQ(server.baseUrl() + "/", server.platformUrl());
    server.stop();
    EXPECT_FALSE(server.isRunning());
    ASSERT_TRUE(server.start()) << server.lastError();
    // Created only after the second start, because the port may differ from the first one.
    httplib::Client client("127.0.0.1", server.port());
    const auto result = client.Post("/app/reqApp/result/", httplib::Headers{{"CMD", "602"}},
                                    "BF={}", kCurlDefaultType);
    // Any response with status 200 will do. The aim is to show that requests are served again
    // after the restart, not what the command answers.
    ASSERT_TRUE(result);
    EXPECT_EQ(200, result->status);
}

}  // namespace
}  // namespace demotest
