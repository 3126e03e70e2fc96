/*
 * Takes a new user from mobile number to logged-in account on one screen with two panels. The
 * first panel requests a code, and a successful answer starts the countdown and reveals the
 * second. Finishing there sends number, code and password; the answer to that triggers a login
 * with the same fields, and a login result of code 1 enters home. The number field of the first
 * panel is read again at every later stage, so it has to outlive the switch. Requests already in
 * flight block repeated taps.
 */
#include "account/ZhuCeView.h"

#include "account/FormInput.h"
#include "account/LoginRequest.h"
#include "app/GlobalUtils.h"
#include "app/InputCtrl.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "protocol/Cmd.h"
#include "protocol/LoginHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/ResponseResult.h"

namespace {

TipsManager* tips() { return TipsManager::getInstance(); }

}  // namespace

ZhuCeView::ZhuCeView(int viewId) : ViewBase(viewId) {}

ZhuCeView::~ZhuCeView() = default;

void ZhuCeView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindWidgets();
    setText("Panel_tanchukuang/Panel_kuang/Label_yibeizhuce", kTakenText);
    createInputs();
    FormInput::setButtonLook(m_nextBtn, kNextNormal);
    m_agreed = true;
    // This has to follow bindWidgets, which finds the image. Tag 1 means ticked, and onRadioClick
    // reads the state back from it, so tag, picture and m_agreed must start out alike.
    if (m_agreeImage) {
        m_agreeImage->setTag(1);
        setPicture(rootWidget(), "Panel_main1/Panel_xieyi_1/Image_biaoqian", kTicked);
    }
    listen(LoginHandler::kGetYanzhengSucc, [this](const ResponseResult&) { EnterNextStep(); });
    listen(LoginHandler::kGetYanzhengFail,
           [](const ResponseResult& result) { tips()->showFloatMsg(result.message); });
    // Registration and login are chained by events: this answer starts the login, and the login
    // result below ends the flow.
    listen(LoginHandler::kSendYanzheng, [this](const ResponseResult&) { onSendYanZheng(); });
    listen(LoginHandler::kLoginResult,
           [this](const ResponseResult& result) { onLoginResult(result); });
}

void ZhuCeView::onExit() {
    ViewBase::onExit();
    delTimer();
    stopListening();
}

void ZhuCeView::bindWidgets() {
    bindClick("Image_daohang/Button_5", kTagBack, [this] { onBackKey(); });
    bindClick("Image_daohang/Label_6", kTagBackLabel, [this] { onBackKey(); });
    m_step1 = find("Panel_main1");
    m_step2 = find("Panel_main2");
    m_popup = find("Panel_tanchukuang");
    m_nextBtn = bindClick("Panel_main1/Btn_xiayibu", kTagNext, [this] { OnBtnNextStep(); });
    m_agreeImage = bindClick("Panel_main1/Panel_xieyi_1/Image_biaoqian", kTagAgree,
                             [this] { onRadioClick(); });
    bindClick("Panel_main1/Panel_xieyi_1/Label_29", kTagAgreeLabel, [this] { onRadioClick(); });
    bindClick("Panel_main1/Panel_xieyi_1/Label_30", kTagAgreement,
              [] { ViewManger::getInstance()->showPanel(ViewId::ZhuceXieyiView); });
    // The running countdown is stopped before the new request. It stays stopped even if
    // ReGetYanZheng returns early because a repeat request is still in flight.
    m_resendLabel = bindClick("Panel_main2/Panel_6/Label_chongxin", kTagResend, [this] {
        delTimer();
        ReGetYanZheng();
    });
    bindClick("Panel_main2/Panel_6/Image_yanzhengma/Image_shanchu", kTagClearCode,
              [this] { OnBtnShanChu(); });
    bindClick("Panel_main2/Button_finish", kTagFinish, [this] { OnBtnFinish(); });
    bindClick("Panel_tanchukuang/Panel_kuang/Image_queding", kTagPopupOk,
              [this] { ShowTanKuang(false); });
}

void ZhuCeView::createInputs() {
    m_accountInput = FormInput::create(*this, "Panel_main1/Image_youxiang/TextField_youxiang",
                                       "Panel_main1/Image_youxiang/Label_youxiang",
                                       "Panel_main1/Image_youxiang");
    if (m_accountInput) {
        m_accountInput->m_inputType = InputCtrl::kKeyboardNumeric;
        FormInput::limit(m_accountInput.get(), kMobileLength);
        // Each reported change of the number re-evaluates the look of the next button.
        m_accountInput->setFunChnage(
            [this](tv::TextField*, tv::TextFieldEventType) { onMimaChange(); });
    }
    // The resend label goes to the step along with the code field, so bindWidgets must have run
    // before this.
    m_step.create("Panel_main2/Panel_6/Image_yanzhengma", "TextField_yanzhengma",
                  "Label_yanzhengma", m_resendLabel);
}

// Deleting does not come here: the button keeps its look until the next insertion.
void ZhuCeView::onMimaChange() {
    // Counts bytes, which equals digits for a numeric entry: 10 digits fail since 10 > 10 is
    // false, 11 pass. Only the look depends on this; OnBtnNextStep makes its own test, for a
    // number that is not empty and the tick.
    const bool ready = FormInput::text(m_accountInput.get()).size() > kMobileLength - 1 && m_agreed;
    FormInput::setButtonLook(m_nextBtn, ready ? kNextActive : kNextNormal);
}

void ZhuCeView::onRadioClick() {
    if (!m_agreeImage) return;
    // Flips the state held in the tag. The first tap after entry finds 1, writes 0, clears
    // m_agreed and shows the unticked picture.
    const bool ticked = m_agreeImage->tag() == 1;
    m_agreeImage->setTag(ticked ? 0 : 1);
    m_agreed = !ticked;
    setPicture(rootWidget(), "Panel_main1/Panel_xieyi_1/Image_biaoqian",
               m_agreed ? kTicked : kUnticked);
    // The tick is half of the condition for the active look, so the button is redrawn at once
    // rather than at the next key.
    onMimaChange();
}

void ZhuCeView::OnBtnNextStep() {
    const std::string account = FormInput::text(m_accountInput.get());
    if (account.empty() || !m_agreed) return;
    NetHttp* net = NetHttp::getInstance();
    if (net->inFlight(Cmd::kRegisterCode) > 0) return;
    // A countdown left from an earlier code would make EnterNextStep ignore the coming answer, so
    // it is stopped first. This happens after the in-flight test, so a second tap during a request
    // leaves the countdown alone.
    delTimer();
    net->queryZhuCeYanZheng(account);
}

void ZhuCeView::ReGetYanZheng() {
    NetHttp* net = NetHttp::getInstance();
    // The repeat request has its own command and so its own guard: a first request still in flight
    // does not block it.
    if (net->inFlight(Cmd::kRegisterCodeAgain) > 0) return;
    net->queryZhuCeYanZhengAgain(FormInput::text(m_accountInput.get()));
}

// A code answered after the countdown has started changes nothing.
void ZhuCeView::EnterNextStep() {
    // begin does double duty: it starts the countdown and tells whether this answer is the one
    // that may switch the panels.
    if (!m_step.begin(true)) return;
    if (m_step1) m_step1->setVisible(false);
    if (m_step2) m_step2->setVisible(true);
    setText("Panel_main2/Label_27", "我们已给你的手机号码" + FormInput::text(m_accountInput.get()) +
                                        "发送了一条短信验证。");
}

void ZhuCeView::delTimer() { m_step.stop(); }

void ZhuCeView::OnBtnShanChu() { m_step.clearCode(); }

void ZhuCeView::OnBtnFinish() {
    const std::string account = FormInput::text(m_accountInput.get());
    // The first problem found wins, and a missing number comes before anything the step reports. A
    // null result means that all fields passed.
    const char* problem = account.empty()
                              ? kNoAccountText
                              : m_step.problem(kNoCodeText, kNoPasswordText, kMismatchText);
    if (problem) {
        tips()->showFloatMsg(problem);
        return;
    }
    NetHttp* net = NetHttp::getInstance();
    if (net->inFlight(Cmd::kRegister) > 0) return;
    net->sendZhuCeYanZheng(account, m_step.code(), m_step.password());
}

void ZhuCeView::ShowTanKuang(bool show) {
    if (m_popup) m_popup->setVisible(show);
}

void ZhuCeView::onSendYanZheng() {
    // The fields are read afresh when the answer arrives, not kept from the request. If either is
    // empty by then, no login is sent.
    const std::string account = FormInput::text(m_accountInput.get());
    const std::string password = m_step.password();
    if (!account.empty() && !password.empty()) LoginRequest::send(account, password);
}

void ZhuCeView::onLoginResult(const ResponseResult& result) {
    // Code 1 is the only success. On any other code the user stays here and sees the message of
    // the result.
    if (result.code != 1) {
        tips()->showFloatMsg(result.message);
        return;
    }
    LoginRequest::enterHome(ViewId::ZhuCeView);
}
