#include "account/ForgetView.h"

#include "account/FormInput.h"
#include "account/LoginRequest.h"
#include "app/GlobalUtils.h"
#include "app/InputCtrl.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/ui/Button.h"
#include "protocol/Cmd.h"
#include "protocol/LoginHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/ResponseResult.h"

namespace {

constexpr const char* kCountdownLabel = "Panel_main2/Panel_6/Panel_6_1/Label_num";

TipsManager* tips() { return TipsManager::getInstance(); }

std::string inBrackets(int seconds) { return "(" + std::to_string(seconds) + ")"; }

}  // namespace

ForgetView::ForgetView(int viewId) : ViewBase(viewId) {}

ForgetView::~ForgetView() = default;

void ForgetView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    m_step1 = find("Panel_main1");
    m_step2 = find("Panel_main2");
    if (m_step1) m_step1->setVisible(true);
    if (m_step2) m_step2->setVisible(false);
    bindClick("Image_daohang/Button_5", kTagBack, [this] { onBackKey(); });
    m_nextBtn = bindClick("Panel_main1/Button_huoqu", kTagNext, [this] { OnBtnNextStep(); });
    m_resendLabel = bindClick("Panel_main2/Panel_6/Label_chongxin", kTagResend, [this] {
        delTimer();
        ReGetYanZheng();
    });
    m_countdownPanel = find("Panel_main2/Panel_6/Panel_6_1");
    bindClick("Panel_main2/Button_login", kTagFinish, [this] { OnBtnFinish(); });
    setNextLook(kNextNormal);
    createInputs();
    listen(LoginHandler::kGetYanzhengSucc, [this](const ResponseResult&) { EnterNextStep(); });
    // Refused code requests are shown by the answer's parser.
    listen(LoginHandler::kGetYanzhengFail, [](const ResponseResult&) {});
    listen(LoginHandler::kSendYanzheng, [this](const ResponseResult&) { onSendYanZheng(); });
    listen(LoginHandler::kLoginResult,
           [this](const ResponseResult& result) { onLoginResult(result); });
    ClearFirstStep();
}

void ForgetView::onExit() {
    delTimer();
    ViewBase::onExit();
    stopListening();
}

void ForgetView::createInputs() {
    m_phoneInput =
        FormInput::create(*this, "Panel_main1/Image_shouji/TextField_12",
                          "Panel_main1/Image_shouji/Label_11", "Panel_main1/Image_shouji");
    if (m_phoneInput) {
        m_phoneInput->m_inputType = InputCtrl::kKeyboardNumeric;
        m_phoneInput->setFunChnage(
            [this](tv::TextField*, tv::TextFieldEventType) { onMimaChange(); });
    }
    FormInput::limit(m_phoneInput.get(), kMobileLength);
    const std::string code = "Panel_main2/Panel_6/Image_mima";
    m_codeInput = FormInput::create(*this, code + "/TextField_12", code + "/Label_11", code);
    if (m_codeInput) m_codeInput->m_inputType = InputCtrl::kKeyboardNumeric;
    FormInput::limit(m_codeInput.get(), kCodeLength);
    m_pwdInput = FormInput::create(*this, "Panel_main2/Image_mima/TextField_mima",
                                   "Panel_main2/Image_mima/Label_11", "Panel_main2/Image_mima");
    m_confirmInput =
        FormInput::create(*this, "Panel_main2/Image_mima_0/TextField_mima",
                          "Panel_main2/Image_mima_0/Label_11", "Panel_main2/Image_mima_0");
    FormInput::makePassword(m_pwdInput.get());
    FormInput::makePassword(m_confirmInput.get());
}

void ForgetView::setNextLook(const char* texture) {
    if (auto* button = dynamic_cast<tv::Button*>(m_nextBtn)) {
        button->loadTextureNormal(texture);
        button->loadTexturePressed(texture);
    }
}

void ForgetView::ClearFirstStep() {
    if (m_step1) m_step1->setVisible(true);
    if (m_step2) m_step2->setVisible(false);
    FormInput::clear(m_phoneInput.get());
}

// Deleting does not come here: the button keeps its look until the next insertion.
void ForgetView::onMimaChange() {
    const bool complete = FormInput::text(m_phoneInput.get()).size() >= kMobileLength;
    setNextLook(complete ? kNextActive : kNextNormal);
}

void ForgetView::OnBtnNextStep() {
    const std::string mobile = FormInput::text(m_phoneInput.get());
    if (mobile.size() != kMobileLength) {
        tips()->showMessageBox(kWrongMobileText, kMessageSeconds);
        return;
    }
    NetHttp* net = NetHttp::getInstance();
    if (net->inFlight(Cmd::kResetCode) > 0) return;
    delTimer();
    net->queryForgetYanZheng(mobile);
}

void ForgetView::ReGetYanZheng() {
    NetHttp* net = NetHttp::getInstance();
    if (net->inFlight(Cmd::kResetCode) > 0) return;
    net->queryForgetYanZhengAgain(FormInput::text(m_phoneInput.get()));
}

void ForgetView::EnterNextStep() {
    if (m_countdown.isRunning()) return;
    if (m_step1) m_step1->setVisible(false);
    if (m_step2) m_step2->setVisible(true);
    ClearSecondStep();
    m_countdown.start([this](int seconds) { setText(kCountdownLabel, inBrackets(seconds)); },
                      [this] { onCountdownDone(); });
    setText(kCountdownLabel, inBrackets(SmsCountdown::kSeconds));
}

// The confirmation keeps what was typed there.
void ForgetView::ClearSecondStep() {
    setText("Panel_main2/Label_27", "我们已给你的手机号码" + FormInput::text(m_phoneInput.get()) +
                                        "发了一条验证码，请重新设定密码");
    if (m_resendLabel) m_resendLabel->setVisible(false);
    if (m_countdownPanel) m_countdownPanel->setVisible(true);
    FormInput::clear(m_codeInput.get());
    FormInput::clear(m_pwdInput.get());
}

void ForgetView::onCountdownDone() {
    if (m_countdownPanel) m_countdownPanel->setVisible(false);
    if (m_resendLabel) m_resendLabel->setVisible(true);
}

void ForgetView::delTimer() { m_countdown.stop(); }

void ForgetView::OnBtnFinish() {
    const std::string mobile = FormInput::text(m_phoneInput.get());
    if (mobile.empty()) return;
    const std::string code = FormInput::text(m_codeInput.get());
    const std::string password = FormInput::text(m_pwdInput.get());
    const char* problem = nullptr;
    if (code.empty()) {
        problem = kNoCodeText;
    } else if (password.empty()) {
        problem = kNoPasswordText;
    } else if (password != FormInput::text(m_confirmInput.get())) {
        problem = kMismatchText;
    }
    if (problem) {
        tips()->showMessageBox(problem, kMessageSeconds);
        return;
    }
    NetHttp* net = NetHttp::getInstance();
    if (net->inFlight(Cmd::kResetPassword) > 0) return;
    net->sendForgetYanZheng(mobile, code, password);
}

void ForgetView::onSendYanZheng() {
    const std::string mobile = FormInput::text(m_phoneInput.get());
    const std::string password = FormInput::text(m_pwdInput.get());
    if (!mobile.empty() && !password.empty()) LoginRequest::send(mobile, password);
}

void ForgetView::onLoginResult(const ResponseResult& result) {
    if (result.code != 1) {
        tips()->showFloatMsg(result.message);
        return;
    }
    ViewManger* views = ViewManger::getInstance();
    views->showView(ViewId::FirstPageView);
    views->removeFromHistory(ViewId::ForgetView);
    views->removeFromHistory(ViewId::LoginView);
}
