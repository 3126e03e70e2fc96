#include "tools/demo-server/SubsystemRoutes.h"

namespace tv::demo {

// The commands the stylist and celebrity business screens send.
std::span<const CommandRoute> businessRoutes() {
    static const CommandRoute kRoutes[] = {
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
        // sub-accounts
        {305, "305-sub-accounts"},
        {306, "306-sub-account-code"},
        {307, "307-sub-account-created"},
        {123, "123-celebrity-sub-account"},
        {312, "312-sub-account-rights"},
        {313, "313-sub-account-deleted"},
        {314, "314-sub-account-rights-saved"},
        {99997, "99997-celebrity-show-upload"},
        {99998, "99998-celebrity-head-upload"},
        {1605, "1605-shop-card-front"},
        {1606, "1606-shop-card-back"},
    };
    return kRoutes;
}

}  // namespace tv::demo
