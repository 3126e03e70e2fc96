/*
 * Reads the message box and plants a login directly in the store and in DataCenter.
 */
#include "BridgeFixture.h"

#include "app/DataCenter.h"
#include "app/StoreKeys.h"
#include "app/TipsManager.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/ui/Text.h"

namespace bridgetest {

std::string BridgeFixture::messageText() {
    tv::Text* text = TipsManager::getInstance()->messageText();
    return text && TipsManager::getInstance()->messageBox() ? text->getString() : "";
}

// Both halves are needed: checkLogin() refuses an id without the flag.
void BridgeFixture::logIn(int userId) {
    tv::KeyValueStore::getInstance()->setInteger(StoreKeys::kUserId, userId);
    DataCenter::getInstance()->m_isLogin = true;
}

}  // namespace bridgetest
