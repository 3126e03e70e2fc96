#include "protocol/Cmd.h"
#include "tools/demo-server/SubsystemRoutes.h"

namespace tv::demo {

// The commands the stylist and celebrity business screens send.
std::span<const CommandRoute> businessRoutes() {
    static const CommandRoute kRoutes[] = {
        // shop, applications, certification and celebrity profile
        {Cmd::kStylistApplication, "323-stylist-application"},
        {Cmd::kCelebrityApplication, "160-celebrity-application"},
        {Cmd::kCertification, "300-certification"},
        {Cmd::kBankCard, "315-bank-card"},
        {Cmd::kBanks, "316-banks"},
        {Cmd::kSaveBank, "317-bank-saved"},
        {Cmd::kOpenShop, "318-shop-opened"},
        {Cmd::kShopProfile, "302-shop-profile"},
        {Cmd::kSaveShopProfile, "303-shop-saved"},
        {Cmd::kCloseShop, kMinimalSuccess},
        {Cmd::kShopComments, "112-shop-comments"},
        {Cmd::kCelebrityProfile, "206-celebrity-profile"},
        {Cmd::kSaveCelebrityProfile, "207-celebrity-profile-saved"},
        // sub-accounts
        {Cmd::kSubAccounts, "305-sub-accounts"},
        {Cmd::kSubAccountCode, "306-sub-account-code"},
        {Cmd::kCreateSubAccount, "307-sub-account-created"},
        {Cmd::kCelebritySubAccount, "123-celebrity-sub-account"},
        {Cmd::kSubAccountRights, "312-sub-account-rights"},
        {Cmd::kDeleteSubAccount, "313-sub-account-deleted"},
        {Cmd::kSaveSubAccountRights, "314-sub-account-rights-saved"},
        {Cmd::kUploadCelebrityShow, "99997-celebrity-show-upload"},
        {Cmd::kUploadCelebrityHead, "99998-celebrity-head-upload"},
        {Cmd::kUploadCardFront, "1605-shop-card-front"},
        {Cmd::kUploadCardBack, "1606-shop-card-back"},
    };
    return kRoutes;
}

}  // namespace tv::demo
