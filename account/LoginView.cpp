/*
 * Builds the login form, sends what was typed and leaves for the first page once the login is
 * accepted. The answer does not come back through the send call: onEnter listens for the login
 * result, and onLoginResult either shows its message or navigates. Listening ends in onExit, since
 * the handler uses this screen.
 */
#include "account/LoginView.h"

#include "account/FormInput.h"
#include "account/LoginRequest.h"
#include "app/GlobalUtils.h"
#include "app/InputCtrl.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "protocol/LoginHandler.h"
#include "protocol/ResponseResult.h"

LoginView::LoginView(int viewId) : ViewBase(viewId) {}

LoginView::~LoginView() = default;

void LoginView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    ViewManger* views = ViewManger::getInstance();
    bindClick("Btn_login", kTagLogin, [this] { onLogin(); });
    bindClick("Image_daohang/Label_6", kTagRegister,
              [views] { views->showView(ViewId::ZhuCeView); });
    bindClick("Image_daohang/Button_5", kTagBack, [this] { onBackKey(); });
    bindClick("Label_forget", kTagForget, [views] { views->showView(ViewId::ForgetView); });
    m_account = FormInput::create(*this, "Image_shouji/TextField_12", "Image_shouji/Label_11",
                                  "Image_shouji");
    m_password =
        FormInput::create(*this, "Image_mima/TextField_12", "Image_mima/Label_11", "Image_mima");
    FormInput::limit(m_account.get(), FormInput::kPasswordLength);
    FormInput::makePassword(m_password.get());
    LoginRequest::fillStoredAccount(m_account.get());
    listen(LoginHandler::kLoginResult,
           [this](const ResponseResult& result) { onLoginResult(result); });
}

void LoginView::onExit() {
    stopListening();
    ViewBase::onExit();
}

void LoginView::onLogin() {
    const std::string account = FormInput::text(m_account.get());
    const std::string password = FormInput::text(m_password.get());
    if (account.empty() || password.empty()) {
        TipsManager::getInstance()->showFloatMsg(kEmptyText);
        return;
    }
    // Stored before the answer is known, so the account is filled in again next time even when
    // this login is refused.
    LoginRequest::storeAccount(account);
    LoginRequest::send(account, password);
}

void LoginView::onLoginResult(const ResponseResult& result) {
    // Code 1 is success; with another code the form stays as typed and the answer's message is
    // shown.
    if (result.code != 1) {
        TipsManager::getInstance()->showFloatMsg(result.message);
        return;
    }
    ViewManger* views = ViewManger::getInstance();
    // Nothing of this screen is used from here on, as going back may close it; the view manager
    // was fetched beforehand.
    onBackKey();
    views->removeFromHistory(ViewId::LoginView);
    views->showView(ViewId::FirstPageView);
}
