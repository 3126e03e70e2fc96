/*
 * Collects the current login password and a new one typed twice, checks them locally and sends the
 * change to the server. onEnter builds the three fields and then listens for the success event,
 * sendNewPassWord reads the fields on a tap, and onChangePwSucc reports the change and goes back.
 * If the layout cannot be created, onEnter stops early and no field is built.
 */
#include "account/SheziLoginPwdView.h"

#include "account/FormInput.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/InputCtrl.h"
#include "app/TipsManager.h"
#include "protocol/Cmd.h"
#include "protocol/MySettingHandler.h"
#include "protocol/NetHttp.h"

namespace {

// `row` is a path prefix: "Panel_xinmima" leads to "Panel_xinmima/TextField_mima" for the field
// and "Panel_xinmima/Label_mima" for its label.
std::unique_ptr<InputCtrl> passwordRow(const ViewBase& view, const std::string& row) {
    std::unique_ptr<InputCtrl> input =
        FormInput::create(view, row + "/TextField_mima", row + "/Label_mima", "");
    FormInput::makePassword(input.get());
    FormInput::clear(input.get());
    return input;
}

}  // namespace

SheziLoginPwdView::SheziLoginPwdView(int viewId) : ViewBase(viewId) {}

SheziLoginPwdView::~SheziLoginPwdView() = default;

void SheziLoginPwdView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    bindClick("Panel_daohang/Label_fasong", kTagSend, [this] { sendNewPassWord(); });
    m_oldPwd = passwordRow(*this, "Panel_dangqianmima");
    m_newPwd = passwordRow(*this, "Panel_xinmima");
    m_confirmPwd = passwordRow(*this, "Panel_querenxinmima");
    listen(MySettingHandler::kChangePwSucc, [this] { onChangePwSucc(); });
}

void SheziLoginPwdView::onExit() {
    stopListening();
    ViewBase::onExit();
}

void SheziLoginPwdView::sendNewPassWord() {
    const std::string newPassword = FormInput::text(m_newPwd.get());
    const std::string confirmation = FormInput::text(m_confirmPwd.get());
    const std::string current = FormInput::text(m_oldPwd.get());
    const char* problem = nullptr;
    // The first check that fails picks the one message shown: "abc" typed the same twice passes
    // the match and then fails on its length of 3. The length is counted in bytes.
    if (current.empty()) {
        problem = kNoCurrentText;
    } else if (newPassword != confirmation) {
        problem = kMismatchText;
    } else if (newPassword.size() < kMinLength || newPassword.size() > kMaxLength) {
        problem = kLengthText;
    }
    if (problem) {
        TipsManager::getInstance()->showMessageBox(problem, kMessageSeconds);
        return;
    }
    NetHttp* net = NetHttp::getInstance();
    // A second tap while the first request is still out sends nothing.
    if (net->inFlight(Cmd::kChangePassword) > 0) return;
    net->sendChangePassWord(std::to_string(DataCenter::getInstance()->m_userId), current,
                            newPassword);
}

void SheziLoginPwdView::onChangePwSucc() {
    TipsManager::getInstance()->showMessageBox(kChangedText, kMessageSeconds);
    onBackKey();
}
