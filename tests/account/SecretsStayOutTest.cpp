#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccountScreenTest.h"
#include "app/DataCenter.h"
#include "app/OrderPayVo.h"
#include "app/StoreKeys.h"
#include "app/ViewManger.h"
#include "platform/engine/KeyValueStore.h"
#include "protocol/MD5.h"
#include "support/LogCapture.h"
#include "tools/demo-server/DemoServer.h"
#include "tools/demo-server/RequestTrace.h"

namespace tvtest {
namespace {

// The passwords differ from one another, so the scoped trace of a failed search tells which one
// was found. The mobile number is not among the searched values.
constexpr const char* kMobile = "13911112222";
constexpr const char* kRegistered = "firstPass1";
constexpr const char* kChanged = "secondPass2";
constexpr const char* kCelebrity = "demo123";
constexpr const char* kNewPayPassword = "975310";

// A whole login, registration, password change and account payment, typed as a person types
// them: neither what was typed nor its digest is in the client's log or the server's trace.
class SecretsStayOutTest : public AccountScreenTest {
protected:
    void SetUp() override {
        AccountScreenTest::SetUp();
        standIn(
            {ViewId::FirstPageView, ViewId::OrderGMView, ViewId::SheziView, ViewId::MyOrderView});
        useAccountDemoServer();
        demoServer().state().account().sms().setOutbox(
            [this](const std::string&, const std::string& code) { m_texted.push_back(code); });
    }

    // Takes one password through both registration and login, so it travels in two kinds of
    // request. A failed ASSERT leaves just this helper; the test still runs the next flow and ends
    // as failed.
    void registerAndLogInAgain() {
        open(ViewId::FirstPageView);
        open(ViewId::LoginView, tv::Value(0));
        tap("Image_daohang/Label_6");
        type("Panel_main1/Image_youxiang/TextField_youxiang", kMobile);
        tap("Panel_main1/Btn_xiayibu");
        settle();
        type("Panel_main2/Panel_6/Image_yanzhengma/TextField_yanzhengma", kSmsCode);
        type("Panel_main2/Image_mima/TextField_mima", kRegistered);
        type("Panel_main2/Image_mima_0/TextField_mima", kRegistered);
        tap("Panel_main2/Button_finish");
        settle();
        settle();
        ASSERT_EQ(currentId(), ViewId::FirstPageView);
        DataCenter::getInstance()->logout();
        open(ViewId::LoginView, tv::Value(0));
        type("Image_shouji/TextField_12", kMobile);
        type("Image_mima/TextField_12", kRegistered);
        tap("Btn_login");
        settle();
        ASSERT_NE(DataCenter::getInstance()->m_userId, 0);
    }

    // The order id has to be in DataCenter's shared order before the payment screen opens, and the
    // host's flag is set before any screen is shown.
    void payFromTheBalance() {
        logIn(kUser);
        host().setPayPwdFlag(1);
        open(ViewId::MyOrderView);
        DataCenter::getInstance()->getOrderPay()->orderId = "PO201506010001";
        open(ViewId::PayMethodView);
        settle();
        tap("Image_43/Button_tijiao");
        type("Panel_1/Panel_mima/Image_1/TextField_num", kPayPassword);
        tap("Button_xiayibu");
        settle();
        ASSERT_EQ(currentId(), ViewId::PayZelvorResView);
    }

    // Logs in, changes the login password and sets a pay password, each new value typed twice. The
    // last check reads account 59 in the server's own state, so it proves the request arrived and
    // was accepted, whatever the screen shows.
    void celebrityPasswords() {
        useMingrenEdition();
        tv::KeyValueStore::getInstance()->setString(StoreKeys::kAccount, "");
        open(ViewId::LoginView);
        type("TextField_zhanghao", "13800000001");
        type("TextField_mima", kCelebrity);
        tap("Image_login");
        settle();
        ASSERT_EQ(currentId(), ViewId::OrderGMView);
        open(ViewId::SheziView);
        open(ViewId::SheziLoginPwdView);
        type("Panel_dangqianmima/TextField_mima", kCelebrity);
        type("Panel_xinmima/TextField_mima", kChanged);
        type("Panel_querenxinmima/TextField_mima", kChanged);
        tap("Panel_daohang/Label_fasong");
        settle();
        open(ViewId::SheziPayPwdView1, tv::Value(2));
        settle();
        tap("Panel_yanzhengma/Button_28");
        settle();
        type("Panel_yanzhengma/TextField_27", kSmsCode);
        tap("Panel_daohang/Label_fasong");
        settle();
        type("Panel_1/Panel_mima/Image_1/TextField_num", kNewPayPassword);
        type("Panel_1_0/Panel_mima/Image_1/TextField_num", kNewPayPassword);
        tap("Panel_daohang/Label_xiayibu");
        settle();
        ASSERT_TRUE(demoServer().state().account().book().hasPayPassword(59));
    }

    std::vector<std::string> m_texted;
};

TEST_F(SecretsStayOutTest, NoPasswordPayPasswordOrCodeReachesTheLogOrTheServersTrace) {
    registerAndLogInAgain();
    payFromTheBalance();
    celebrityPasswords();
    // The platform texted its codes to its own console only.
    ASSERT_EQ(m_texted.size(), 2u);

    // Six typed values give twelve search strings: the plain text and the MD5 text of each.
    std::vector<std::string> secrets;
    for (const char* typed :
         {kRegistered, kChanged, kCelebrity, kPayPassword, kNewPayPassword, kSmsCode}) {
        secrets.push_back(typed);
        secrets.push_back(MD5(typed).toString());
    }
    std::vector<std::string> trace;
    for (const auto& request : demoServer().journal().entries())
        trace.push_back(tv::demo::RequestTrace::line(request));
    // With an empty trace the inner loop below would compare nothing and pass.
    ASSERT_FALSE(trace.empty());
    // Every request that carried a secret was logged, without its body.
    for (int command : {101, 106, 113, 141, 142, 3090, 309}) {
        EXPECT_TRUE(logContains("mainCMD:" + std::to_string(command) + ",")) << command;
    }
    for (const std::string& secret : secrets) {
        SCOPED_TRACE(secret);
        EXPECT_FALSE(logContains(secret));
        for (const std::string& line : trace) EXPECT_EQ(line.find(secret), std::string::npos);
    }
}

}  // namespace
}  // namespace tvtest
