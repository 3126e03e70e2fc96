#include "tools/demo-server/OrderRoads.h"
#include "tools/demo-server/SettingsRoads.h"
#include "tools/demo-server/StylingOrderRoads.h"
#include "tools/demo-server/SubsystemRoutes.h"

namespace tv::demo {

// The commands the account, settings and payment screens send.
std::span<const CommandRoute> accountRoutes() {
    static const CommandRoute kRoutes[] = {
        // login, registration, my page and settings
        {101, "101-login"},
        {105, "105-register-code"},
        {107, "107-register-code-again"},
        {106, "106-register"},
        {1061, "1061-check-code"},
        {108, "108-reset-code"},
        {109, "109-reset-password"},
        {1020, "1020-my-page-state"},
        {102, "102-my-page"},
        {103, "103-my-profile"},
        {125, "125-save-profile"},
        {1250, "1250-save-public-profile"},
        {1249, "1249-balance"},
        {2341, "2341-head-picture"},
        {140, "140-pay-password-code"},
        {156, "156-mobile"},
        // payment, account balance and account payment
        {6062, "6062-pay-order"},
        {6061, "6061-pay-order-saved"},
        {6060, "6060-recharge-order"},
        {606, "606-recharge-recorded"},
        {1610, "1610-wardrobe-order", &OrderRoads::wardrobeOrderId},
        {1611, "1611-wardrobe-order-saved"},
        {161, "161-wardrobe-paid"},
        {4021, "4021-styling-order-saved"},
        {308, "308-pay-info", &StylingOrderRoads::payInfo},
        {3090, "3090-account-payment"},
        {309, "309-account-payment-recorded", &StylingOrderRoads::paymentRecorded},
        {322, "322-paid-sub-account"},
        {319, "319-account"},
        {99994, kMinimalSuccess},
        {111, "111-feedback"},
        {113, "113-change-password"},
        {114, "114-privacy-settings", &SettingsRoads::switches, SettingsRoads::kSystemFixture},
    };
    return kRoutes;
}

}  // namespace tv::demo
