#include "tools/demo-server/CommandTable.h"

#include "tools/demo-server/AccountRoads.h"
#include "tools/demo-server/HomeRoads.h"
#include "tools/demo-server/OrderRoads.h"
#include "tools/demo-server/SettingsRoads.h"

namespace tv::demo {
namespace {

// {"responseCode":1,"responseMsg":""}: a command that is understood, with nothing to tell yet.
constexpr const char* kMinimalSuccess = "minimal-success";

}  // namespace

const std::vector<CommandRoute>& CommandTable::routes() {
    static const std::vector<CommandRoute> table = {
        // start-up
        {164, "164-account", &AccountRoads::checkAccount},
        {602, "602-version"},
        {1251, "1251-login-profile", &AccountRoads::saveLoginProfile},
        // home page
        {219, "219-banners"},
        {220, "220-fan-shows", &HomeRoads::fanShowPage},
        {222, "222-flower", &HomeRoads::giveFlower, HomeRoads::kFanShowFixture},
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
        // wardrobe decoration packages
        {146, "146-decoration-packages"},
        // Answered with the minimal success answer until their own answer files are written.
        // wardrobe, clothes and virtual model
        {138, "138-wardrobe-tip"},
        {139, "139-wardrobe"},
        {143, "143-delete-garment"},
        {144, "144-garment-tags"},
        {145, "145-save-tags"},
        {157, "157-batch-cutout"},
        {158, "158-cancel-batch-cutout"},
        {165, "165-garment-info"},
        {167, "167-apply-decoration"},
        {224, "224-garment-pictures"},
        {226, "226-expand-wardrobe"},
        {135, "135-model"},
        {136, "136-save-model"},
        {166, "166-body-pictures"},
        {137, kMinimalSuccess},
        {154, "154-fitting-templates"},
        {155, "155-body-show"},
        {169, "169-head-show"},
        // the user's styling orders
        {151, "151-requirement-options"},
        {407, "407-shop-preview"},
        {4020, "4020-styling-order"},
        {402, "402-requirement-submitted"},
        {406, "406-opened-wardrobe"},
        {601, "601-hide-garment"},
        {409, "409-my-orders"},
        {149, "149-order-detail"},
        {148, "148-order-track"},
        {147, "147-order-change"},
        {150, kMinimalSuccess},
        // the stylist's order management
        {212, "212-order-tabs"},
        {213, "213-order-detail"},
        {215, "215-requirement-to-dress"},
        {232, "232-order-wardrobe"},
        {233, "233-outfit-submitted"},
        {216, "216-order-action"},
        // lists, public pages, follows, flowers and fans
        {228, "228-celebrities"},
        {229, "229-fan-show-list"},
        {304, kMinimalSuccess},
        {301, "301-stylists"},
        {230, "230-shop-page"},
        {231, "231-shop-fan-shows"},
        {234, "234-profile-detail"},
        {2340, "2340-customer-record"},
        {221, "221-fan-show-page"},
        {408, "408-flower-givers"},
        {223, kMinimalSuccess},
        {118, kMinimalSuccess},
        {126, "126-follows"},
        {127, kMinimalSuccess},
        {236, "236-fans-management"},
        {235, kMinimalSuccess},
        {130, kMinimalSuccess},
        {131, kMinimalSuccess},
        {132, kMinimalSuccess},
        {133, kMinimalSuccess},
        {201, kMinimalSuccess},
        // diaries, feedback, messages, search and settings
        {110, "110-diaries"},
        {115, "115-diary-detail"},
        {116, "116-stylist-diary"},
        {117, "117-delete-diary"},
        {111, "111-feedback"},
        {104, "104-message-counts"},
        {152, "152-messages"},
        {153, "153-delete-messages"},
        {1053, "1053-message-detail"},
        {603, "603-search-results"},
        {604, "604-hot-searches"},
        {605, "605-search-recorded"},
        {113, "113-change-password"},
        {114, "114-privacy-settings", &SettingsRoads::switches, SettingsRoads::kSystemFixture},
        // shadow paid photos
        {907, "907-cities"},
        {903, "903-city-shadows"},
        {904, "904-shadow-profile"},
        {906, "906-shadow-order"},
        {905, "905-bind-shadow"},
        {901, "901-my-shadow"},
        {902, "902-shadow-review"},
        // shop, applications, certification and celebrity profile
        {141, "141-pay-password-code-checked"},
        {142, "142-pay-password-set"},
        {323, "323-stylist-application"},
        {160, "160-celebrity-application"},
        {300, "300-certification"},
        {315, "315-bank-card"},
        {316, "316-banks"},
        {317, "317-bank-saved"},
        {318, "318-shop-opened"},
        {302, "302-shop-profile"},
        {303, "303-shop-saved"},
        {321, kMinimalSuccess},
        {112, "112-shop-comments"},
        {206, "206-celebrity-profile"},
        {207, "207-celebrity-profile-saved"},
        // payment, account balance and account payment
        {6062, "6062-pay-order"},
        {6061, "6061-pay-order-saved"},
        {6060, "6060-recharge-order"},
        {606, "606-recharge-recorded"},
        {1610, "1610-wardrobe-order", &OrderRoads::wardrobeOrderId},
        {1611, "1611-wardrobe-order-saved"},
        {161, "161-wardrobe-paid"},
        {4021, "4021-styling-order-saved"},
        {308, "308-pay-info"},
        {3090, "3090-account-payment"},
        {309, "309-account-payment-recorded"},
        {322, "322-paid-sub-account"},
        {319, "319-account"},
        // sub-accounts
        {305, "305-sub-accounts"},
        {306, "306-sub-account-code"},
        {307, "307-sub-account-created"},
        {123, "123-celebrity-sub-account"},
        {312, "312-sub-account-rights"},
        {313, "313-sub-account-deleted"},
        {314, "314-sub-account-rights-saved"},
        // uploads
        {1603, "1603-upload-garment"},
        {1604, "1604-upload-cutout"},
        {1602, "1602-commit-clip"},
        {99994, kMinimalSuccess},
        {99995, kMinimalSuccess},
        {99996, "99996-diary-upload"},
        {99997, "99997-celebrity-show-upload"},
        {99998, "99998-celebrity-head-upload"},
        {99999, "99999-certification-upload"},
        {1605, "1605-shop-card-front"},
        {1606, "1606-shop-card-back"},
    };
    return table;
}

const CommandRoute* CommandTable::find(int command) {
    for (const CommandRoute& route : routes()) {
        if (route.command == command) return &route;
    }
    return nullptr;
}

}  // namespace tv::demo
