/*
 * Ties each account, settings and payment command to the fixture that answers it and, where the
 * answer depends on the request or on remembered state, to a handler in one of the roads classes.
 * The code holds no logic of its own: it hands out one constant table as a span, and whoever
 * receives the span does the lookup and the calls. Rows with kMinimalSuccess name no answer file
 * of their own but still have a handler. To add a command, add a row here and, if a fixed answer
 * is not enough, a handler with the same signature as the others.
 */
#include "protocol/Cmd.h"
#include "tools/demo-server/AccountRoads.h"
#include "tools/demo-server/LoginRoads.h"
#include "tools/demo-server/OrderRoads.h"
#include "tools/demo-server/PaymentRoads.h"
#include "tools/demo-server/ProfileRoads.h"
#include "tools/demo-server/SettingsRoads.h"
#include "tools/demo-server/SubAccountRoads.h"
#include "tools/demo-server/SubsystemRoutes.h"

namespace tv::demo {

// The commands the account, settings and payment screens send.
std::span<const CommandRoute> accountRoutes() {
    // Fields are filled by position, so their order matters: command, fixture name, handler, then
    // a further fixture that only the kSettings row gives. What a row leaves out keeps its
    // default. Commands may share a handler and still differ in their fixture, as the two register
    // code rows do with 105 and 107.
    static const CommandRoute kRoutes[] = {
        // login, registration, my page and settings
        {Cmd::kLogin, "101-login", &AccountRoads::login},
        {Cmd::kRegisterCode, "105-register-code", &LoginRoads::registerCode},
        {Cmd::kRegisterCodeAgain, "107-register-code-again", &LoginRoads::registerCode},
        {Cmd::kRegister, "106-register", &LoginRoads::registerAccount},
        {Cmd::kCheckCode, "1061-check-code"},
        {Cmd::kResetCode, "108-reset-code", &LoginRoads::resetCode},
        {Cmd::kResetPassword, "109-reset-password", &LoginRoads::resetPassword},
        {Cmd::kMyPageState, "1020-my-page-state", &ProfileRoads::myPageState},
        {Cmd::kPlatformProfile, "102-my-page", &ProfileRoads::myPage},
        {Cmd::kMyProfile, "103-my-profile"},
        {Cmd::kSaveProfile, "125-save-profile", &ProfileRoads::saveProfile},
        {Cmd::kSavePublicProfile, "1250-save-public-profile", &ProfileRoads::saveProfile},
        {Cmd::kPublicProfile, "1249-balance", &PaymentRoads::customerMoney},
        {Cmd::kHeadPicture, "2341-head-picture"},
        {Cmd::kPayPasswordCode, "140-pay-password-code", &LoginRoads::payPasswordCode},
        {Cmd::kMobile, "156-mobile", &LoginRoads::mobile},
        // payment, account balance and account payment
        {Cmd::kPayOrder, "6062-pay-order"},
        {Cmd::kSavePayOrder, "6061-pay-order-saved"},
        {Cmd::kRechargeOrder, "6060-recharge-order", &PaymentRoads::rechargeOrder},
        {Cmd::kRecordRecharge, "606-recharge-recorded", &PaymentRoads::recordRecharge},
        {Cmd::kWardrobeOrder, "1610-wardrobe-order", &OrderRoads::wardrobeOrderId},
        {Cmd::kSaveWardrobeOrder, "1611-wardrobe-order-saved"},
        {Cmd::kWardrobePaid, "161-wardrobe-paid"},
        {Cmd::kSaveStylingOrder, "4021-styling-order-saved"},
        {Cmd::kPayInfo, "308-pay-info", &PaymentRoads::payInfo},
        {Cmd::kAccountPayment, "3090-account-payment", &PaymentRoads::accountPayment},
        {Cmd::kRecordAccountPayment, "309-account-payment-recorded",
         &PaymentRoads::recordAccountPayment},
        {Cmd::kPaidSubAccount, "322-paid-sub-account", &SubAccountRoads::paid},
        {Cmd::kAccount, "319-account", &PaymentRoads::account},
        {Cmd::kUploadHead, kMinimalSuccess, &ProfileRoads::uploadHead},
        {Cmd::kFeedback, "111-feedback"},
        {Cmd::kChangePassword, "113-change-password", &LoginRoads::changePassword},
        {Cmd::kSettings, "114-privacy-settings", &SettingsRoads::switches,
         SettingsRoads::kSystemFixture},
        // withdrawal and the pay password
        {Cmd::kWithdraw, kMinimalSuccess, &PaymentRoads::withdraw},
        {Cmd::kHasPayPassword, kMinimalSuccess, &PaymentRoads::hasPayPassword},
        {Cmd::kCheckPayPasswordCode, "141-pay-password-code-checked",
         &LoginRoads::checkPayPasswordCode},
        {Cmd::kSetPayPassword, "142-pay-password-set", &LoginRoads::setPayPassword},
    };
    // The span points at the rows without copying them, so the table has to be static; a plain
    // local array would be gone once the function returns.
    return kRoutes;
}

}  // namespace tv::demo
