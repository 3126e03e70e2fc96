/*
 * Resets a password in two steps on one screen and then logs in with it. The number typed in step
 * 1 is asked for a code; the code's answer swaps the panels and starts the countdown in m_step.
 * Finishing sends number, code and new password, and the accepted reset triggers a login whose
 * answer opens the home screen. The phone input stays alive behind step 2, and every later request
 * reads the number from it.
 */
#include "account/ForgetView.h"

#include "account/FormInput.h"
#include "account/LoginRequest.h"
#include "app/GlobalUtils.h"
#include "app/InputCtrl.h"
#include "app/TipsManager.h"
#include "app/ViewIds.h"
#include "protocol/Cmd.h"
#include "protocol/LoginHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/ResponseResult.h"

namespace {

TipsManager* tips() { return TipsManager::getInstance(); }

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
    tv::Widget* resend = bindClick("Panel_main2/Panel_6/Label_chongxin", kTagResend, [this] {
        // The countdown has to stop first: EnterNextStep ignores an answer while one is running,
        // so the fresh code would not start it again.
        delTimer();
        ReGetYanZheng();
    });
    bindClick("Panel_main2/Button_login", kTagFinish, [this] { OnBtnFinish(); });
    FormInput::setButtonLook(m_nextBtn, kNextNormal);
    createInputs();
    // Comes after the resend label is bound, since the step takes that widget over along with the
    // field paths.
    m_step.create("Panel_main2/Panel_6/Image_mima", "TextField_12", "Label_11", resend);
    listen(LoginHandler::kGetYanzhengSucc, [this](const ResponseResult&) { EnterNextStep(); });
    // Refused code requests are shown by the answer's parser.
    listen(LoginHandler::kGetYanzhengFail, [](const ResponseResult&) {});
    listen(LoginHandler::kSendYanzheng, [this](const ResponseResult&) { onSendYanZheng(); });
    listen(LoginHandler::kLoginResult,
           [this](const ResponseResult& result) { onLoginResult(result); });
    // Last, because it empties the phone input made in createInputs.
    ClearFirstStep();
}

void ForgetView::onExit() {
    // Stops the countdown so that it does not run on after the screen is left.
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
    // Caps the text at the length OnBtnNextStep demands, so a longer number cannot be typed.
    FormInput::limit(m_phoneInput.get(), kMobileLength);
}

void ForgetView::ClearFirstStep() {
    if (m_step1) m_step1->setVisible(true);
    if (m_step2) m_step2->setVisible(false);
    FormInput::clear(m_phoneInput.get());
}

// Deleting does not come here: the button keeps its look until the next insertion.
void ForgetView::onMimaChange() {
    // Ten digits keep the normal picture and the eleventh brings the active one. This is looks
    // only: the button can be tapped either way, and OnBtnNextStep tests the length itself.
    const bool complete = FormInput::text(m_phoneInput.get()).size() >= kMobileLength;
    FormInput::setButtonLook(m_nextBtn, complete ? kNextActive : kNextNormal);
}

void ForgetView::OnBtnNextStep() {
    const std::string mobile = FormInput::text(m_phoneInput.get());
    // Only the length is tested, and it must be exact.
    if (mobile.size() != kMobileLength) {
        tips()->showMessageBox(kWrongMobileText, kMessageSeconds);
        return;
    }
    NetHttp* net = NetHttp::getInstance();
    // Tested before the countdown is touched, so a repeated tap during a request changes nothing.
    if (net->inFlight(Cmd::kResetCode) > 0) return;
    delTimer();
    net->queryForgetYanZheng(mobile);
}

void ForgetView::ReGetYanZheng() {
    NetHttp* net = NetHttp::getInstance();
    if (net->inFlight(Cmd::kResetCode) > 0) return;
    // Sends the number still held by the hidden step 1 without testing it again; step 2 is reached
    // only after a code was requested for it.
    net->queryForgetYanZhengAgain(FormInput::text(m_phoneInput.get()));
}

// A code answered after the countdown has started changes nothing; the confirmation keeps what
// was typed there.
void ForgetView::EnterNextStep() {
    // Starts the countdown and tells whether it did; the panels change only when it did.
    if (!m_step.begin(false)) return;
    if (m_step1) m_step1->setVisible(false);
    if (m_step2) m_step2->setVisible(true);
    setText("Panel_main2/Label_27", "我们已给你的手机号码" + FormInput::text(m_phoneInput.get()) +
                                        "发了一条验证码，请重新设定密码");
}

void ForgetView::delTimer() { m_step.stop(); }

void ForgetView::OnBtnFinish() {
    const std::string mobile = FormInput::text(m_phoneInput.get());
    if (mobile.empty()) return;
    // The step picks which of the three texts applies, or returns null when code and passwords can
    // be sent.
    if (const char* problem = m_step.problem(kNoCodeText, kNoPasswordText, kMismatchText)) {
        tips()->showMessageBox(problem, kMessageSeconds);
        return;
    }
    NetHttp* net = NetHttp::getInstance();
    // One reset at a time; a second tap waits for the first answer.
    if (net->inFlight(Cmd::kResetPassword) > 0) return;
    net->sendForgetYanZheng(mobile, m_step.code(), m_step.password());
}

void ForgetView::onSendYanZheng() {
    // The login uses what the fields hold when the reset is accepted, as no copy was kept when it
    // was sent.
    const std::string mobile = FormInput::text(m_phoneInput.get());
    const std::string password = m_step.password();
    if (!mobile.empty() && !password.empty()) LoginRequest::send(mobile, password);
}

void ForgetView::onLoginResult(const ResponseResult& result) {
    // 1 means the login succeeded; otherwise the server's message is shown and the user stays on
    // step 2.
    if (result.code != 1) {
        tips()->showFloatMsg(result.message);
        return;
    }
    // Passes this screen's own id, so the shared login code knows where the login came from.
    LoginRequest::enterHome(ViewId::ForgetView);
}
