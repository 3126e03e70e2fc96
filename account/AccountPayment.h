#pragma once

#include <string>

// What the screens of other subsystems use to pay from the balance without leaving their own
// screen. The screen that calls it implements SubAccountPayTarget to hear of the new
// sub-account once it is paid.
class AccountPayment {
public:
    // Opens the account-payment panel (86) over the current screen for the order and its price;
    // false when the panel cannot be shown.
    static bool openSubAccountPanel(int amount, const std::string& orderId);
};
