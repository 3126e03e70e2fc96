/*
 * Calls NetHttp operations one by one and compares the recorded request with the expected address,
 * command numbers, tag and body. The largest test is a table whose rows are run by a single loop;
 * the smaller tests after it cover form encoding, the payment page, the host's pay password
 * question, state kept for a next step, and a flower sent while logged out. They lean on SetUp,
 * which fills the shared DataCenter first, since many operations read the user id, order id and
 * amounts from there and not from their arguments. Row order matters, because savePayOrder
 * replaces the shared pay order id.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ProtocolTestFixture.h"
#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/StoreKeys.h"
#include "platform/engine/KeyValueStore.h"
#include "protocol/Cmd.h"
#include "protocol/CommonHandler.h"
#include "protocol/FormText.h"
#include "protocol/MyInfoRes.h"
#include "protocol/NetHttp.h"
#include "protocol/ProtocolConfig.h"
#include "protocol/ResponseResult.h"

namespace tvtest {
namespace {

// Rows for this server expect the address unchanged, with no path added: the operation is told
// apart by the CMD header, so many rows share this one text.
constexpr const char* kApp = "http://app.test/app/reqApp/result/";
constexpr const char* kPlatform = "http://pay.test/";
// Hashing depends on operation and edition: sendLogin sends this digest under kUserAppDef but the
// typed password under kMingrenAppDef, while sendZhuCeYanZheng sends the digest under both.
constexpr const char* kMd5Secret = "5eb65d433a752f20d1da4eb86c784c8a";  // MD5("secret")
// Expected from paySubAccount, which hashes the pay password; paySubAccountSave sends its password
// argument as given.
constexpr const char* kMd5Pay = "e10adc3949ba59abbe56e057f20f883e";     // MD5("123456")
// The expected bodies spell this id out as 57, so changing the number here means changing them
// too.
constexpr int kUser = 57;

using Form = std::vector<std::pair<std::string, std::string>>;

// Puts a logged-in user with known order and money values into the shared singletons before each
// test, so that expected bodies can be written as fixed text.
class NetHttpOperationsTest : public ProtocolTestFixture {
protected:
    void SetUp() override {
        // Runs before the assignments below, so nothing the base fixture sets can overwrite them.
        ProtocolTestFixture::SetUp();
        SERVER_FACE = kApp;
        SERVER_FACE_NEW = kPlatform;
        // The id goes into the store before checkLogin is called. Operations without a user id
        // argument, such as rechargeSaveOrder, still have to send 57.
        tv::KeyValueStore::getInstance()->setInteger(StoreKeys::kUserId, kUser);
        DataCenter* user = DataCenter::getInstance();
        user->m_isLogin = true;
        // A fatal failure in SetUp makes gtest skip the test body, so a refused login shows here
        // and not as a long list of wrong bodies.
        ASSERT_TRUE(user->checkLogin());
        user->m_appId = 3;
        // Expected by payYigui, saveYiguiOrder and recharge, which take no order id. The recharge
        // row runs after saveDapeiTable("PO-7") and still expects PO-1, so that call must not
        // replace it.
        user->setPayOrderId("PO-1");
        // Goes out as orderMoney with seven decimals, "30.0000000", whereas the recharge money
        // below goes out as plain "50".
        user->setPayMoney(30);
        // Holds a space, an ampersand and characters outside ASCII, so an unencoded value would
        // split the form at the "&" and fail the comparison.
        user->setPayProductName("衣柜 套餐&1");
        user->setRechargeMoney(50);
        user->setCustomerMoney("12.5");
    }

    NetHttp& net() { return *NetHttp::getInstance(); }
};

// Picks the comparison: Json bodies go through sameJson, Form bodies are split by parseForm on
// both sides.
enum class Body { Json, Form };

// One call together with the whole request it should produce. An operation that differs by edition
// has a row for each edition.
struct OperationRow {
    const char* label;
    const char* edition;
    // A std::function and not a plain function pointer, because the saveMyinfo row captures a
    // local variable.
    std::function<void(NetHttp&)> call;
    std::string url;
    int mainCMD;
    // Mostly -1; queryFirtPageImg(57, 2, 4) expects 2 here, the same number as its pageNo.
    int subCMD;
    std::string tag;
    // Cannot be derived from the address or the edition: queryPublicUserInfo under kMingrenAppDef
    // goes to the platform with the prefix, and sendForgetYanZheng under kUserAppDef goes to the
    // app server without it.
    bool prefixed;  // "BF=" before the members
    Body kind;
    std::string members;  // JSON text, or the form text in its order
};

std::string platform(const char* path) { return std::string(kPlatform) + path; }

// Encodes with the same FormText class the protocol code offers, so the table does not pin the
// exact escapes; the literal text in FormValuesAreEncodedSoEachStaysOneValue does.
std::string form(const Form& pairs) {
    FormText text;
    for (const auto& [name, value] : pairs) text.add(name, value);
    return text.str();
}

TEST_F(NetHttpOperationsTest, EveryAccountAndPaymentOperation) {
    // Captured by reference in the saveMyinfo row, so it has to stay alive until the loop has run.
    MyInfoRes info;
    info.constellation = "Leo";
    info.sina_weibo = "wb";
    info.age = 30;
    info.qq = "q";
    info.mobile = "138";
    info.weixin = "wx";
    info.nick_name = "Nick \"N\"";
    const char* U = kUserAppDef;
    const char* M = kMingrenAppDef;
    const std::string app = kApp;
    // Differs from the saveYiguiOrder form in the order id alone: PO-9 is the argument of
    // savePayOrder, PO-1 the id kept since SetUp.
    const std::string baofu = form({{"orderId", "PO-9"},
                                    {"uId", "57"},
                                    {"orderMoney", "30.0000000"},
                                    {"productName", "衣柜 套餐&1"},
                                    {"amount", "1"},
                                    {"additionalInfo", "QX"},
                                    {"projectId", "01"},
                                    {"orderPictureUrl", "test"}});
    // Rows run in the order written and share state. In queryUserAccount the flag and the edition
    // choose the request: flag 1 under kUserAppDef and flag 0 under kMingrenAppDef both ask
    // kAccount, with sortStyle one above the first argument (0 gives 1, 1 gives 2), while flag 0
    // under kUserAppDef asks the platform for id=57.
    const std::vector<OperationRow> rows = {
        // login, registration and profile
        {"sendLogin", U, [](NetHttp& n) { n.sendLogin("13800000000", "secret"); },
         platform("api/customer/login"), Cmd::kLogin, -1, "", false, Body::Form,
         form({{"mobile", "13800000000"}, {"password", kMd5Secret}})},
        {"sendLogin", M, [](NetHttp& n) { n.sendLogin("13800000000", "secret"); }, app, Cmd::kLogin,
         -1, "", true, Body::Json,
         R"({"account":"13800000000","pwd":"secret","appId":3,"port":2})"},
        {"queryZhuCeYanZheng", U, [](NetHttp& n) { n.queryZhuCeYanZheng("138&1=2"); },
         platform("api/mobileMessage/send"), Cmd::kRegisterCode, -1, "", false, Body::Form,
         form({{"mobile", "138&1=2"}, {"specifier", "1"}})},
        {"queryZhuCeYanZheng", M, [](NetHttp& n) { n.queryZhuCeYanZheng("138"); }, app,
         Cmd::kRegisterCode, -1, "", true, Body::Form,
         form({{"mobile", "138"}, {"specifier", "1"}})},
        {"queryZhuCeYanZhengAgain", U, [](NetHttp& n) { n.queryZhuCeYanZhengAgain("138"); },
         platform("api/mobileMessage/send"), Cmd::kRegisterCodeAgain, -1, "", false, Body::Form,
         form({{"mobile", "138"}, {"specifier", "2"}})},
        {"sendZhuCeYanZheng", U, [](NetHttp& n) { n.sendZhuCeYanZheng("138", "6543", "secret"); },
         platform("api/customer/register"), Cmd::kRegister, -1, "", false, Body::Form,
         form({{"mobile", "138"},
               {"password", kMd5Secret},
               {"mobileCode", "6543"},
               {"registerFromSystem", "01"}})},
        {"sendZhuCeYanZheng", M, [](NetHttp& n) { n.sendZhuCeYanZheng("138", "6543", "secret"); },
         app, Cmd::kRegister, -1, "", true, Body::Form,
         form({{"mobile", "138"},
               {"password", kMd5Secret},
               {"mobileCode", "6543"},
               {"registerFromSystem", "01"}})},
        {"queryForgetYanZheng", U, [](NetHttp& n) { n.queryForgetYanZheng("138"); },
         platform("api/mobileMessage/send"), Cmd::kResetCode, -1, "", false, Body::Form,
         form({{"mobile", "138"}, {"specifier", "2"}})},
        {"queryForgetYanZheng", M, [](NetHttp& n) { n.queryForgetYanZheng("138"); }, app,
         Cmd::kResetCode, -1, "", true, Body::Json, R"({"userName":"138"})"},
        {"queryForgetYanZhengAgain", U, [](NetHttp& n) { n.queryForgetYanZhengAgain("138"); },
         platform("api/mobileMessage/send"), Cmd::kResetCode, -1, "", false, Body::Form,
         form({{"mobile", "138"}, {"specifier", "2"}})},
        {"queryForgetYanZhengAgain", M, [](NetHttp& n) { n.queryForgetYanZhengAgain("138"); }, app,
         Cmd::kResetCode, -1, "", true, Body::Json, R"({"userName":"138"})"},
        {"sendForgetYanZheng", U, [](NetHttp& n) { n.sendForgetYanZheng("138", "77", "secret"); },
         app, Cmd::kResetPassword, -1, "", false, Body::Form,
         form({{"mobile", "138"}, {"password", kMd5Secret}, {"mobileCode", "77"}})},
        {"sendForgetYanZheng", M, [](NetHttp& n) { n.sendForgetYanZheng("138", "77", "secret"); },
         app, Cmd::kResetPassword, -1, "", true, Body::Json,
         R"({"userName":"138","code":"77","password":"secret"})"},
        {"loginSaveUseInfo", U,
         [](NetHttp& n) {
             // The twelve arguments differ from one another, so two swapped fields show in the
             // body: the sixth, "138", must land in mobile and the ninth, "9", in userMoney.
             n.loginSaveUseInfo(57, "nick", "1", "1990", "q", "138", "wx", "wb", "9", "p", "pp",
                                "nm");
         },
         app, Cmd::kSaveLoginProfile, -1, "", true, Body::Json,
         R"({"uId":57,"nickName":"nick","sex":"1","Birthday":"1990","qq":"q","mobile":"138","weixin":"wx",)"
         R"("sinaWeibo":"wb","userMoney":"9","photo":"p","previewPhoto":"pp","name":"nm"})"},
        {"queryAccount", U, [](NetHttp& n) { n.queryAccount(57); }, app, Cmd::kAccountCheck, -1, "",
         true, Body::Json, R"({"userId":57,"port":1})"},
        {"queryAccount", M, [](NetHttp& n) { n.queryAccount(57); }, app, Cmd::kAccountCheck, -1, "",
         true, Body::Json, R"({"userId":57,"port":2})"},
        {"updateVersion", U, [](NetHttp& n) { n.updateVersion(1); }, app, Cmd::kVersion, -1, "",
         true, Body::Json, R"({"Msg":"welcome to download new version","type":1})"},
        {"queryMyZvInfo", U, [](NetHttp& n) { n.queryMyZvInfo(57); }, app, Cmd::kMyPageState, -1,
         "", true, Body::Json, R"({"userId":57})"},
        {"queryMyZvIsDaRen", U, [](NetHttp& n) { n.queryMyZvIsDaRen(12); },
         platform("api/customer/query"), Cmd::kPlatformProfile, -1, "", false, Body::Form, "id=12"},
        {"queryMyZvIsDaRen", M, [](NetHttp& n) { n.queryMyZvIsDaRen(12); }, app,
         Cmd::kPlatformProfile, -1, "", true, Body::Form, "id=12"},
        {"queryPublicUserInfo", U, [](NetHttp& n) { n.queryPublicUserInfo(12); },
         platform("api/customer/query"), Cmd::kPublicProfile, -1, "", false, Body::Form, "id=12"},
        {"queryPublicUserInfo", M, [](NetHttp& n) { n.queryPublicUserInfo(12); },
         platform("api/customer/query"), Cmd::kPublicProfile, -1, "", true, Body::Form, "id=12"},
        {"queryDarenInfoDetail", U, [](NetHttp& n) { n.queryDarenInfoDetail(88); },
         platform("api/customer/query"), Cmd::kCustomerRecord, -1, "88", false, Body::Form,
         "id=88"},
        {"queryDarenInfoDetail", M, [](NetHttp& n) { n.queryDarenInfoDetail(88); }, app,
         Cmd::kCustomerRecord, -1, "88", true, Body::Form, "id=88"},
        {"queryMyZvInfoDetail", U, [](NetHttp& n) { n.queryMyZvInfoDetail(9); }, app,
         Cmd::kHeadPicture, -1, "", true, Body::Json, R"({"shopUserId":9})"},
        {"queryMyInfo", U, [](NetHttp& n) { n.queryMyInfo(57); }, app, Cmd::kMyProfile, -1, "",
         true, Body::Json, R"({"userId":57})"},
        {"saveMyinfo", U, [&info](NetHttp& n) { n.saveMyinfo(&info, 4, 5, 6, 1, 0); }, app,
         Cmd::kSaveProfile, -1, "", true, Body::Json,
         R"({"userId":57,"sex":1,"constellation":"Leo","sina_weibo":"wb","likeStyle":4,"consumptionType":5,)"
         R"("niceIndex":6,"age":30,"marry":0,"qq":"q","mobile":"138","weixin":"wx","nickName":"Nick \"N\""})"},
        {"SaveUserInfo", U, [](NetHttp& n) { n.SaveUserInfo(R"({"nickName":"n"})"); }, app,
         Cmd::kSaveProfile, -1, "", true, Body::Json, R"({"nickName":"n"})"},
        {"SaveUserPublicInfo", U, [](NetHttp& n) { n.SaveUserPublicInfo("id=57&nickName=a"); },
         platform("api/customer/save"), Cmd::kSavePublicProfile, -1, "", false, Body::Form,
         "id=57&nickName=a"},
        {"SaveUserPublicInfo", M, [](NetHttp& n) { n.SaveUserPublicInfo("id=57&nickName=a"); }, app,
         Cmd::kSavePublicProfile, -1, "", true, Body::Form, "id=57&nickName=a"},
        // payment, account balance and pay password
        {"queryYiguiOrder", U, [](NetHttp& n) { n.queryYiguiOrder(); }, app, Cmd::kWardrobeOrder,
         -1, "", true, Body::Json, "{}"},
        {"payYigui", U, [](NetHttp& n) { n.payYigui(57, 2); }, app, Cmd::kWardrobePaid, -1, "",
         true, Body::Json, R"({"userId":57,"type":2,"orderId":"PO-1"})"},
        {"saveYiguiOrder", U, [](NetHttp& n) { n.saveYiguiOrder(); },
         platform("api/transaction/saveBaofuOrder"), Cmd::kSaveWardrobeOrder, -1, "", false,
         Body::Form,
         form({{"orderId", "PO-1"},
               {"uId", "57"},
               {"orderMoney", "30.0000000"},
               {"productName", "衣柜 套餐&1"},
               {"amount", "1"},
               {"additionalInfo", "QX"},
               {"projectId", "01"},
               {"orderPictureUrl", "test"}})},
        {"queryPayOrder", U, [](NetHttp& n) { n.queryPayOrder(); }, app, Cmd::kPayOrder, -1, "",
         true, Body::Json, "{}"},
        {"saveDapeiTable", U, [](NetHttp& n) { n.saveDapeiTable("PO-7"); },
         platform("api/transaction/saveBaofuOrder"), Cmd::kSaveStylingOrder, -1, "", false,
         Body::Form,
         form({{"uId", "57"},
               {"orderId", "PO-7"},
               {"transactionType", "2"},
               {"orderMoney", "30.0000000"},
               {"productName", "名人搭配"},
               {"amount", "1"},
               {"additionalInfo", "123"},
               {"projectId", "01"},
               {"orderPictureUrl", "456"}})},
        {"rechargeSaveOrder", U, [](NetHttp& n) { n.rechargeSaveOrder("ignored"); },
         platform("api/transaction/recharge"), Cmd::kRechargeOrder, -1, "", false, Body::Form,
         form({{"uId", "57"},
               {"projectId", "01"},
               {"productOrderCode", "QX"},
               {"userOrder", "1"},
               {"payMoney", "50"},
               {"returnUrl", RECHARGE_RETURN_URL}})},
        {"recharge", U, [](NetHttp& n) { n.recharge(57, 50); }, app, Cmd::kRecordRecharge, -1, "",
         true, Body::Json, R"({"userId":57,"money":50,"orderId":"PO-1"})"},
        // Keeps its order id as the pay order id, so it comes after the rows that send that id.
        {"savePayOrder", U, [](NetHttp& n) { n.savePayOrder("PO-9"); },
         platform("api/transaction/saveBaofuOrder"), Cmd::kSavePayOrder, -1, "", false, Body::Form,
         baofu},
        {"paySubAccount", U, [](NetHttp& n) { n.paySubAccount(57, "PO-3", "123456", 4, 5); },
         platform("api/transaction/zv/pay"), Cmd::kAccountPayment, -1, "PO-3", false, Body::Form,
         form({{"uId", "57"}, {"payPassword", kMd5Pay}, {"orderId", "PO-3"}})},
        {"paySubAccountSave", U,
         [](NetHttp& n) { n.paySubAccountSave(57, "PO-3", "730592", 1, 1); }, app,
         Cmd::kRecordAccountPayment, -1, "", true, Body::Json,
         R"({"userId":57,"payType":1,"orderId":"PO-3","paypassword":"730592","action":1})"},
        {"getPayInfo", U, [](NetHttp& n) { n.getPayInfo(57, "PO-3", 2); }, app, Cmd::kPayInfo, -1,
         "", true, Body::Json, R"({"userId":57,"payType":2,"orderId":"PO-3"})"},
        {"queryPaySubAccountRes", U, [](NetHttp& n) { n.queryPaySubAccountRes(57, "PO-3"); }, app,
         Cmd::kPaidSubAccount, -1, "", true, Body::Json, R"({"userId":57,"orderId":"PO-3"})"},
        {"tixian", U, [](NetHttp& n) { n.tixian(57, 100); }, app, Cmd::kWithdraw, -1, "", true,
         Body::Json, R"({"userId":57,"price":100})"},
        {"queryUserAccount flag 1", U, [](NetHttp& n) { n.queryUserAccount(0, 0, 10, 1); }, app,
         Cmd::kAccount, -1, "", true, Body::Json,
         R"({"userId":57,"sortStyle":1,"startNum":0,"num":10,"userMoney":"12.5"})"},
        {"queryUserAccount flag 0", M, [](NetHttp& n) { n.queryUserAccount(1, 5, 10, 0); }, app,
         Cmd::kAccount, -1, "", true, Body::Json,
         R"({"userId":57,"sortStyle":2,"startNum":5,"num":10,"userMoney":"12.5"})"},
        {"queryUserAccount flag 0", U, [](NetHttp& n) { n.queryUserAccount(0, 0, 10, 0); },
         platform("api/customer/query"), Cmd::kPublicProfile, -1, "", false, Body::Form, "id=57"},
        {"hasSetPayPass", M, [](NetHttp& n) { n.hasSetPayPass(57); }, app, Cmd::kHasPayPassword, -1,
         "", true, Body::Json, R"({"userId":57})"},
        {"getYanzhenChangePay", U, [](NetHttp& n) { n.getYanzhenChangePay(57, "138"); }, app,
         Cmd::kPayPasswordCode, -1, "", true, Body::Json, R"({"userId":57,"mobile":"138"})"},
        {"getMobile", U, [](NetHttp& n) { n.getMobile(57); }, app, Cmd::kMobile, -1, "", true,
         Body::Json, R"({"userId":57})"},
        {"sendZhifuYanzhen", U, [](NetHttp& n) { n.sendZhifuYanzhen(57, "138", "4321"); }, app,
         Cmd::kCheckPayPasswordCode, -1, "", true, Body::Json,
         R"({"userId":57,"mobile":"138","code":"4321"})"},
        {"sendZhifuPass", U, [](NetHttp& n) { n.sendZhifuPass(57, "654321"); }, app,
         Cmd::kSetPayPassword, -1, "", true, Body::Json, R"({"userId":57,"password":"654321"})"},
        // home page
        {"queryBroadcast", U, [](NetHttp& n) { n.queryBroadcast(); }, app, Cmd::kBanners, -1, "",
         true, Body::Json, R"({"adid":1})"},
        {"queryFirtPageImg", U, [](NetHttp& n) { n.queryFirtPageImg(57, 2, 4); }, app,
         Cmd::kFanShows, 2, "", true, Body::Json, R"({"userId":57,"pageNo":2,"pageSize":4})"},
        {"sendFlower", U, [](NetHttp& n) { n.sendFlower("O-1", 57); }, app, Cmd::kGiveFlower, -1,
         "O-1", true, Body::Json, R"({"orderId":"O-1","userId":57})"},
    };
    for (const OperationRow& row : rows) {
        SCOPED_TRACE(std::string(row.label) + " in " + row.edition);
        // Set before the call because the body may depend on it: queryAccount sends port 1 under
        // kUserAppDef and port 2 under kMingrenAppDef.
        APP_DEFINE = row.edition;
        // Without this the count below would include earlier rows, and index 0 would still be the
        // first row's request.
        sent().clear();
        row.call(net());
        // Fatal, since last() and at(0) need a recorded request; a failing row therefore also ends
        // the loop, and the rows after it do not run.
        ASSERT_EQ(sent().count(), 1u);
        const NetHttpRequest& request = sent().last();
        EXPECT_EQ(request.url(), row.url);
        EXPECT_EQ(request.method(), tv::HttpRequest::Method::Post);
        // Compares the whole list, so an extra header or another order fails too. The content type
        // is the form one even where the body is JSON.
        EXPECT_EQ(request.headers(),
                  (std::vector<std::string>{"CMD:" + std::to_string(row.mainCMD),
                                            "Content-Type: application/x-www-form-urlencoded"}));
        EXPECT_EQ(request.mainCMD(), row.mainCMD);
        EXPECT_EQ(request.subCMD(), row.subCMD);
        EXPECT_EQ(request.tag(), row.tag);
        EXPECT_FALSE(sent().at(0).queued);
        EXPECT_TRUE(waitingShown());

        std::string body = sent().body(0);
        // Compared as two booleans, so a prefix where none is expected fails just like a missing
        // one.
        EXPECT_EQ(body.starts_with("BF="), row.prefixed) << body;
        // Cuts the three characters of "BF=", which would otherwise make the JSON unreadable and
        // become part of the first form name.
        if (row.prefixed) body = body.substr(3);
        if (row.kind == Body::Json) {
            EXPECT_TRUE(sameJson(body, row.members)) << body;
        } else {
            // The pay test compares a parseForm result with a Form, which is an ordered vector, so
            // the order of the fields counts here as well as their values.
            EXPECT_EQ(parseForm(body), parseForm(row.members)) << body;
        }
    }
}

TEST_F(NetHttpOperationsTest, FormValuesAreEncodedSoEachStaysOneValue) {
    net().queryZhuCeYanZheng("1 3&x=y/é");
    // A space becomes %20 and not "+", "&" becomes %26, "=" %3D and "/" %2F, while é becomes its
    // two UTF-8 bytes, %C3%A9. The "&" and "=" between the fields stay bare, so the text still
    // splits into exactly two pairs.
    EXPECT_EQ(sent().body(0), "mobile=1%203%26x%3Dy%2F%C3%A9&specifier=1");
}

// pay sends no request through NetHttp; it hands a complete address to the host, which the test
// takes apart again.
TEST_F(NetHttpOperationsTest, PayOpensThePaymentPageWithTheReturnAddressOfTheFlag) {
    for (const int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        // Clears the call from the previous flag, so the count of 1 holds for each pass.
        host().clear();
        net().pay(flag, "PO/1");
        // Must be fatal, because the next line dereferences the last call and reads its first
        // argument.
        ASSERT_EQ(host().count("pay"), 1);
        const std::string url = host().lastCall()->arguments.at(0);
        const size_t query = url.find('?');
        ASSERT_NE(query, std::string::npos);
        EXPECT_EQ(url.substr(0, query), PAY_FACE);
        // Flag 1 selects ORDER_RETURN_URL and flag 0 SYSTEM_RETURN_URL. The slash in PO/1 has to
        // come back intact after parsing.
        const Form expected = {{"orderId", "PO/1"},
                               {"returnUrl", flag ? ORDER_RETURN_URL : SYSTEM_RETURN_URL},
                               {"additionalInfo", "456"}};
        EXPECT_EQ(parseForm(url.substr(query + 1)), expected);
        // Checks the raw text, so additionalInfo has to be the last field as well as a correct
        // one.
        EXPECT_TRUE(url.ends_with("&additionalInfo=456"));
    }
    // Stands after the loop: the request record is not cleared between the passes, so this covers
    // both flags.
    EXPECT_EQ(sent().count(), 0u);
}

// Under kMingrenAppDef the table expects hasSetPayPass to send kHasPayPassword; here the host's
// flag decides and nothing is sent. APP_DEFINE is not assigned in this test, so it relies on the
// edition in force after SetUp.
TEST_F(NetHttpOperationsTest, PayPasswordQuestionInTheUserEditionIsTheHosts) {
    std::vector<std::pair<int, std::string>> answers;
    // Registered before the call, because the event is raised while hasSetPayPass is still
    // running.
    EventCenter::getInstance()->listen(
        CommonHandler::kHasSetPayPass,
        [&](const ResponseResult& result) { answers.emplace_back(result.code, result.message); });

    // With flag 1 the listener gets code 1 and an empty message, and the host is not asked to open
    // its own page.
    host().setPayPwdFlag(1);
    net().hasSetPayPass(kUser);
    EXPECT_EQ(answers, (std::vector<std::pair<int, std::string>>{{1, ""}}))
        << "answered inside the call";
    EXPECT_EQ(host().count("doSetPayPwdInstance"), 0);

    // With flag 0 no event follows: the answer count stays at the 1 from the first half, and
    // doSetPayPwdInstance is called once on the host.
    host().setPayPwdFlag(0);
    net().hasSetPayPass(kUser);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(host().count("doSetPayPwdInstance"), 1);
    EXPECT_EQ(sent().count(), 0u);
    EXPECT_FALSE(waitingShown());
}

TEST_F(NetHttpOperationsTest, OperationsThatKeepStateForTheNextStep) {
    net().savePayOrder("PO-9");
    // No answer has been delivered at this point, so the id must have been stored by the call
    // itself.
    EXPECT_EQ(DataCenter::getInstance()->m_payOrderId, "PO-9") << "kept even before the answer";

    net().queryUserAccount(2, 20, 10, 0);
    const DataCenter* user = DataCenter::getInstance();
    // Kept as passed in, 2, although the kAccount request sends the sort one higher.
    EXPECT_EQ(user->m_sortType, 2);
    EXPECT_EQ(user->m_start, 20);
    EXPECT_EQ(user->m_num, 10);
    // With flag 0 the request that goes out is the profile query, whose body in the table is only
    // id=57. The sort and page values are therefore not in it and remain in DataCenter.
    EXPECT_EQ(sent().last().mainCMD(), Cmd::kPublicProfile);
}

TEST_F(NetHttpOperationsTest, AFlowerWhileLoggedOutOpensTheLoginInstead) {
    DataCenter::getInstance()->logout();
    // logOutRowUser in the request rows pairs logout with clearing this flag in the same way.
    DataCenter::getInstance()->m_isLogin = false;
    net().sendFlower("O-1", 0);
    // The operation has to stop before it sends anything or shows the waiting display, and ask for
    // the login exactly once.
    EXPECT_EQ(sent().count(), 0u);
    EXPECT_FALSE(waitingShown());
    EXPECT_EQ(loginRequests(), 1);
}

}  // namespace
}  // namespace tvtest
