/*
 * Logs in by account and password and opens the order desk. The account name is stored at each
 * attempt and filled in again on the next entry, while the login answer arrives through a listener
 * that lives from onEnter to onExit. The back key does not leave the screen: it asks for a second
 * press and then ends the app.
 */
#include "account/LoginMingrenView.h"

#include "account/FormInput.h"
#include "account/LoginRequest.h"
#include "app/GlobalUtils.h"
#include "app/InputCtrl.h"
#include "app/OrderDeskTab.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/engine/Director.h"
#include "platform/engine/Log.h"
#include "protocol/LoginHandler.h"
#include "protocol/ResponseResult.h"

LoginMingrenView::LoginMingrenView(int viewId) : ViewBase(viewId) {}

LoginMingrenView::~LoginMingrenView() = default;

void LoginMingrenView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    rootWidget()->setOpacity(kOpaque);
    bindClick("Image_login", kTagLogin, [this] { onLogin(); });
    // The caption lies on the login image; with touch off, a tap on the words reaches the image's
    // handler.
    if (tv::Widget* caption = find("Image_login/Label_login")) caption->setTouchEnabled(false);
    bindClick("Label_wangjimima", kTagForget,
              [] { ViewManger::getInstance()->showView(ViewId::ForgetView); });
    m_account = FormInput::create(*this, "TextField_zhanghao", "Image_zhanghao/Label_zhanghao", "");
    m_password = FormInput::create(*this, "TextField_mima", "Image_mima/Label_mima", "");
    // Masks the field and limits its length; the account field gets neither.
    FormInput::makePassword(m_password.get());
    LoginRequest::fillStoredAccount(m_account.get());
    // Zero stands for no back press yet, so each entry needs two fresh presses to quit.
    m_lastBackTime = 0;
    addEvt();
}

void LoginMingrenView::onExit() {
    delEvt();
    ViewBase::onExit();
}

void LoginMingrenView::addEvt() {
    listen(LoginHandler::kLoginResult,
           [this](const ResponseResult& result) { onLoginResult(result); });
}

void LoginMingrenView::delEvt() { stopListening(); }

// The account is kept whatever it holds, an empty one too.
void LoginMingrenView::onLogin() {
    const std::string account = FormInput::text(m_account.get());
    const std::string password = FormInput::text(m_password.get());
    // Stored before the checks and the answer, so a refused login still leaves the name for next
    // time.
    LoginRequest::storeAccount(account);
    if (account.empty() || password.empty()) {
        TipsManager::getInstance()->showFloatMsg(kEmptyText);
        return;
    }
    LoginRequest::send(account, password);
}

void LoginMingrenView::onLoginResult(const ResponseResult& result) {
    if (result.code != 1) {
        TipsManager::getInstance()->showFloatMsg(result.message);
        return;
    }
    // Set before the desk is shown, so that it opens on the first tab rather than on one left from
    // earlier.
    OrderDeskTab::set(OrderDeskTab::kFirstTab);
    // Id 91 is the celebrity order desk in this edition.
    ViewManger::getInstance()->showView(ViewId::OrderGMView);
}

void LoginMingrenView::onBackKey() {
    const uint32_t now = Sys_GetTime();
    // Skips the comparison on the first press, which has no earlier time to measure from.
    if (m_lastBackTime != 0) {
        const uint32_t since = Sys_TimeDiff(now, m_lastBackTime);
        tv::Log::info("dex time = %u", since);
        // The limit itself still counts: a second press exactly kQuitWithinMs after the first ends
        // the app, one a millisecond later does not.
        if (since <= kQuitWithinMs) {
            tv::Director::getInstance()->end();
            return;
        }
    }
    // A press that came too late becomes the new first one, and the message is shown again.
    m_lastBackTime = now;
    TipsManager::getInstance()->showFloatMsg(kBackAgainText);
}
