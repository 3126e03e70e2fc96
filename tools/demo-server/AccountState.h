#pragma once

#include <string>
#include <vector>

#include "tools/demo-server/AccountBook.h"
#include "tools/demo-server/DemoAccount.h"
#include "tools/demo-server/HeadPictures.h"
#include "tools/demo-server/PaymentLedger.h"
#include "tools/demo-server/SmsCodes.h"
#include "tools/demo-server/SwitchSettings.h"

namespace tv::demo {

// What the account, settings and payment roads remember: logins and passwords, the SMS codes
// sent, the money and the saved head pictures. Reached through DemoState::account().
class AccountState {
public:
    // The answer file that lists the orders of the fixtures that can be paid.
    static constexpr const char* kPayableOrders = "payable-orders";
    static constexpr const char* kSeedTime = "2015-06-01 09:12:00";

    // The fixture accounts, and the payable orders as the text of their file.
    void seed(const std::vector<DemoAccount>& accounts, const std::string& payableOrders);

    AccountBook& book() { return m_book; }
    SmsCodes& sms() { return m_sms; }
    PaymentLedger& ledger() { return m_ledger; }
    HeadPictures& heads() { return m_heads; }
    SwitchSettings& switches() { return m_switches; }

private:
    AccountBook m_book;
    SmsCodes m_sms;
    PaymentLedger m_ledger;
    HeadPictures m_heads;
    SwitchSettings m_switches;
};

}  // namespace tv::demo
