/*
 * Guards and sends the account payment: pay() refuses while one is in flight, then checks the
 * typed text against PayPasswordRule, and only then passes it to NetHttp.
 */
#include "account/PayPasswordEntry.h"

#include "account/PayPasswordRule.h"
#include "app/DataCenter.h"
#include "app/TipsManager.h"
#include "app/ViewBase.h"
#include "protocol/Cmd.h"
#include "protocol/NetHttp.h"

namespace {

// The pay type the account payment request takes (it is not sent).
constexpr int kPayType = 4;

}  // namespace

PayPasswordEntry::PayPasswordEntry(const ViewBase& view)
    : m_boxes(PayPasswordBoxes::ofRow(view, kRow)) {}

// The counts come from NetHttp, not from a member, so a payment started through one entry also
// blocks every other entry.
bool PayPasswordEntry::isPaying() {
    const NetHttp* net = NetHttp::getInstance();
    return net->inFlight(Cmd::kAccountPayment) > 0 || net->inFlight(Cmd::kRecordAccountPayment) > 0;
}

bool PayPasswordEntry::pay(const std::string& orderId, int orderType) {
    if (isPaying()) return false;
    const std::string password = m_boxes->text();
    if (!PayPasswordRule::isValid(password)) {
        TipsManager::getInstance()->showFloatMsg(kWrongText);
        return false;
    }
    NetHttp::getInstance()->paySubAccount(DataCenter::getInstance()->m_userId, orderId, password,
                                          kPayType, orderType);
    // True means the request was handed over, not that the payment succeeded.
    return true;
}
