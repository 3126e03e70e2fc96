/*
 * Replays recorded demo answers for the wardrobe, model and account commands through the
 * dispatcher and checks what comes out at the other end. The setup registers the protocol handlers
 * and hooks the head icon callback, and the answer() helper turns a fixture name into bytes for
 * doRes. Answers that raise an event are checked by the table test, which also frees the records
 * passed to the listener. Answers without one are checked by their side effects: follow-up
 * commands sent, a stored balance, a new head icon or a message shown to the user.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "platform/engine/EventCustom.h"
#include "protocol/Cmd.h"
#include "protocol/DataHandler.h"
#include "protocol/MyZvHeadIcon.h"
#include "protocol/PrivateSetting.h"
#include "protocol/YiGuiRes.h"

namespace tvtest {
namespace {

struct Road {
    int mainCMD;
    // Passed by name to demoAnswer, which supplies the body text.
    const char* fixture;  // the demo server's answer
    const char* event;
};

// Every answer of the wardrobe, model and account parsers that announces itself.
const Road kRoads[] = {
    {Cmd::kWardrobeTip, "138-wardrobe-tip", "YIGUI_PK_TIP"},
    {Cmd::kWardrobe, "139-wardrobe", "LOOK_MY_YIGUI_RESULT"},
    {Cmd::kDeleteGarment, "143-delete-garment", "DEL_YIFU_SUCCESS"},
    {Cmd::kGarmentTags, "144-garment-tags", "BIAO_QIAN_QUERY_SUCCESS"},
    {Cmd::kSaveTags, "145-save-tags", "SAVE_BIAO_QIAN_SUCCESS"},
    {Cmd::kDecorationPackages, "146-decoration-packages", "YIFU_STYLE_RES"},
    {Cmd::kBatchCutout, "157-batch-cutout", "PILIANG_KOUTU"},
    {Cmd::kCancelBatchCutout, "158-cancel-batch-cutout", "PILIANG_KOUTU_CANCEL"},
    {Cmd::kApplyDecoration, "167-apply-decoration", "YIGUI_APPLY_SUCCESS"},
    {Cmd::kGarmentPictures, "224-garment-pictures", "YIGUI_DATA"},
    {Cmd::kExpandWardrobe, "226-expand-wardrobe", "EXPAND_YIGUI_RESULT"},
    {Cmd::kUploadGarment, "1603-upload-garment", "UPLOAD_YIFU_RES"},
    {Cmd::kUploadCutout, "1604-upload-cutout", "UPLOAD_KOUTU_RES"},
    {Cmd::kCommitClip, "1602-commit-clip", "DABIAOQIAN_SUCCESS"},
    {Cmd::kModel, "135-model", "REN_MO_INIT_RESULT"},
    {Cmd::kSaveModel, "136-save-model", "REN_MO_SAVE_RES"},
    {Cmd::kFittingTemplates, "154-fitting-templates", "GET_TEMPLETE_YIFU_RES"},
    {Cmd::kSaveModelBody, "166-body-pictures", "REN_MO_BODYINFO_SAVE"},
    {Cmd::kGarmentInfo, "165-garment-info", "YIFU_DATA_BACK"},
    {Cmd::kBodyShow, "155-body-show", "BODYSHOW_INFO_BACK"},
    {Cmd::kHeadShow, "169-head-show", "HEADSHOW_INFO_BACK"},
    {Cmd::kLogin, "101-login", "LOGIN_RESULT"},
    {Cmd::kRegisterCode, "105-register-code", "ZHUCE_GETYANZHENG_SUCC"},
    {Cmd::kRegisterCodeAgain, "107-register-code-again", "ZHUCE_GETYANZHENG_SUCC"},
    {Cmd::kRegister, "106-register", "ZHUCE_SENDYANZHENG"},
    {Cmd::kResetCode, "108-reset-code", "ZHUCE_GETYANZHENG_SUCC"},
    {Cmd::kResetPassword, "109-reset-password", "ZHUCE_SENDYANZHENG"},
    {Cmd::kPlatformProfile, "102-my-page", "MY_ZV_INFO_SUCCESS"},
    {Cmd::kMyProfile, "103-my-profile", "MY_INFO_SUCCESS"},
    {Cmd::kChangePassword, "113-change-password", "CHANGE_PW_SUCC"},
    {Cmd::kSettings, "114-privacy-settings", "PRIVATE_SETTING"},
    {Cmd::kMobile, "156-mobile", "GET_MOBILE_SUCCESS"},
    {Cmd::kFeedback, "111-feedback", "YIJIAN_FANKUI_RES"},
};

class ResponseHandlersUserDataTest : public ParserFixture {
protected:
    void SetUp() override {
        // The base setup comes first, and the handlers are registered for each test anew, so the
        // tests can call answer() without further preparation.
        ParserFixture::SetUp();
        registerProtocolHandlers(*DataHandler::getInstance());
        // The callback captures this and writes into the fixture, which ties its lifetime to the
        // current test.
        MyZvHeadIcon::install([this](const std::string& url) { m_headIcon = url; });
    }

    void TearDown() override {
        // Replaces the callback with an empty one before the fixture goes away. Otherwise a later
        // head icon update would write into the m_headIcon of a destroyed object.
        MyZvHeadIcon::install({});
        ParserFixture::TearDown();
    }

    // Offers the demo answer to every registered parser, as the transport does.
    int answer(int mainCMD, const char* fixture) {
        // Clearing first means sentCommands() afterwards lists just what this answer caused, so a
        // test can compare it with a single command after several answers in a row.
        sent().clear();
        std::string body = demoAnswer(fixture);
        std::vector<char> bytes(body.begin(), body.end());
        // Returns the dispatcher's result, where 0 means that no handler claimed the answer.
        return DataHandler::getInstance()->doRes(mainCMD, -1, &bytes, "2001");
    }

    // The last address given to the head icon callback.
    std::string m_headIcon;
};

TEST_F(ResponseHandlersUserDataTest, EveryAnswerReachesItsOwnParser) {
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.mainCMD);
        std::vector<std::string> heard;
        // The listener refers to locals of this iteration and is removed at its end. Several rows
        // share an event, such as ZHUCE_GETYANZHENG_SUCC for three code requests, so a listener
        // left behind would be called again with dangling references.
        EventCenter::getInstance()->addListener(road.event, [&heard, &road](tv::EventCustom* e) {
            heard.push_back(road.event);
            // The records handed to their listeners.
            if (road.mainCMD == Cmd::kWardrobe) delete static_cast<YiGuiRes*>(e->userData());
            // The event carries an untyped pointer, so the command decides the cast. These two
            // records belong to whoever listens and would leak if the test did not delete them.
            if (road.mainCMD == Cmd::kSettings) delete static_cast<PrivateSetting*>(e->userData());
        });
        EXPECT_NE(answer(road.mainCMD, road.fixture), 0);
        EXPECT_EQ(heard, std::vector<std::string>{road.event});
        EventCenter::getInstance()->removeListener(road.event);
    }
}

TEST_F(ResponseHandlersUserDataTest, AnswersWithoutAnEventDoTheirOwnWork) {
    DataCenter::getInstance()->setUserID(57);
    // Claiming the code check makes the handler send the registration itself, so the sent command
    // is the only trace to check.
    EXPECT_NE(answer(Cmd::kCheckCode, "1061-check-code"), 0);
    EXPECT_EQ(sentCommands(), (std::vector<int>{Cmd::kRegister}));
    EXPECT_NE(answer(Cmd::kMyPageState, "1020-my-page-state"), 0);
    EXPECT_EQ(sentCommands(), (std::vector<int>{Cmd::kPlatformProfile}));
    // This answer has two effects: it requests the account and it stores the balance as text. The
    // expected 268.500000 shows that the amount is kept with six decimals rather than as 268.5.
    EXPECT_NE(answer(Cmd::kPublicProfile, "1249-balance"), 0);
    EXPECT_EQ(sentCommands(), (std::vector<int>{Cmd::kAccount}));
    EXPECT_EQ(DataCenter::getInstance()->m_customerMoney, "268.500000");
    // Emptied first because an earlier answer in this test could already have set it; the check
    // below then speaks for the head picture answer alone.
    m_headIcon.clear();
    EXPECT_NE(answer(Cmd::kHeadPicture, "2341-head-picture"), 0);
    EXPECT_FALSE(m_headIcon.empty());
    EXPECT_NE(answer(Cmd::kSaveProfile, "125-save-profile"), 0);
    EXPECT_NE(answer(Cmd::kSavePublicProfile, "1250-save-public-profile"), 0);
    EXPECT_EQ(shownMessage(), "资料保存成功");
    // The text expected afterwards differs from the save message above, so a message left over
    // from the previous answer cannot pass.
    EXPECT_NE(answer(Cmd::kPayPasswordCode, "140-pay-password-code"), 0);
    EXPECT_EQ(shownMessage(), "验证码已发送，请查收");
}

}  // namespace
}  // namespace tvtest
