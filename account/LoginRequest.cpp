/*
 * Static helpers that keep no state of their own: the account lives in the key-value store, and
 * whether a login is pending is read from NetHttp.
 */
#include "account/LoginRequest.h"

#include "app/GlobalUtils.h"
#include "app/InputCtrl.h"
#include "app/StoreKeys.h"
#include "app/ViewIds.h"
#include "app/ViewManger.h"
#include "platform/engine/KeyValueStore.h"
#include "protocol/Cmd.h"
#include "protocol/NetHttp.h"

void LoginRequest::storeAccount(const std::string& account) {
    tv::KeyValueStore::getInstance()->setString(StoreKeys::kAccount, account);
}

void LoginRequest::fillStoredAccount(InputCtrl* account) {
    if (!account) return;
    const std::string stored = tv::KeyValueStore::getInstance()->getString(StoreKeys::kAccount, "");
    if (stored.empty()) return;
    account->m_textField->setString(stored);
    account->checkTips();
}

bool LoginRequest::send(const std::string& account, const std::string& password) {
    NetHttp* net = NetHttp::getInstance();
    // Asked before sending, so a second tap while a login is pending sends nothing and gets false.
    if (net->inFlight(Cmd::kLogin) > 0) return false;
    net->sendLogin(account, password);
    return true;
}

void LoginRequest::enterHome(int leavingViewId) {
    ViewManger* views = ViewManger::getInstance();
    views->showView(ViewId::FirstPageView);
    // Removed after showView, so an entry it may make for the screen being left goes as well.
    views->removeFromHistory(leavingViewId);
    views->removeFromHistory(ViewId::LoginView);
}
