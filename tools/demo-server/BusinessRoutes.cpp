/*
 * Lists, for the business screens, which command is answered from which fixture and by which road.
 * A row gives the command and an answer name, then where needed a handler, and in three rows one
 * more name. Commands whose answer depends on remembered state have handlers in ShopRoads,
 * CelebrityRoads or SubAccountRoads, which share their data through BusinessState.
 */
#include "protocol/Cmd.h"
#include "tools/demo-server/CelebrityRoads.h"
#include "tools/demo-server/ShopRoads.h"
#include "tools/demo-server/SubAccountRoads.h"
#include "tools/demo-server/SubsystemRoutes.h"

namespace tv::demo {

// The commands the stylist and celebrity business screens send.
std::span<const CommandRoute> businessRoutes() {
    // Static because the returned span only points at the rows; a local array would be gone once
    // the function returns. Rows with fewer values leave the rest at their defaults, so a new row
    // must keep the order of the values. Both card photo uploads share one handler.
    static const CommandRoute kRoutes[] = {
        // shop, applications, certification and celebrity profile
        {Cmd::kStylistApplication, "323-stylist-application", &ShopRoads::stylistApplication,
         ShopRoads::kBanks},
        {Cmd::kCelebrityApplication, "160-celebrity-application", &ShopRoads::celebrityApplication},
        {Cmd::kCertification, "300-certification"},
        {Cmd::kBankCard, "315-bank-card"},
        {Cmd::kBanks, "316-banks"},
        {Cmd::kSaveBank, "317-bank-saved"},
        {Cmd::kOpenShop, "318-shop-opened"},
        {Cmd::kShopProfile, "302-shop-profile", &ShopRoads::shopProfile},
        {Cmd::kSaveShopProfile, "303-shop-saved", &ShopRoads::saveShopProfile,
         BusinessState::kShopFixture},
        {Cmd::kCloseShop, kMinimalSuccess},
        {Cmd::kShopComments, "112-shop-comments", &ShopRoads::comments},
        {Cmd::kCelebrityProfile, "206-celebrity-profile", &CelebrityRoads::profile},
        {Cmd::kSaveCelebrityProfile, "207-celebrity-profile-saved", &CelebrityRoads::saveProfile},
        // sub-accounts
        {Cmd::kSubAccounts, "305-sub-accounts", &SubAccountRoads::list},
        {Cmd::kSubAccountCode, "306-sub-account-code", &SubAccountRoads::code},
        {Cmd::kCreateSubAccount, "307-sub-account-created", &SubAccountRoads::create,
         SubAccountRoads::kOffer},
        {Cmd::kCelebritySubAccount, "123-celebrity-sub-account", &SubAccountRoads::registerAtOnce},
        {Cmd::kSubAccountRights, "312-sub-account-rights", &SubAccountRoads::rights},
        {Cmd::kDeleteSubAccount, "313-sub-account-deleted", &SubAccountRoads::remove},
        {Cmd::kSaveSubAccountRights, "314-sub-account-rights-saved", &SubAccountRoads::saveRights},
        // uploads
        {Cmd::kUploadCelebrityShow, "99997-celebrity-show-upload", &CelebrityRoads::showPicture},
        {Cmd::kUploadCelebrityHead, "99998-celebrity-head-upload", &CelebrityRoads::headPicture},
        {Cmd::kUploadCardFront, "1605-shop-card-front", &ShopRoads::cardPhoto},
        {Cmd::kUploadCardBack, "1606-shop-card-back", &ShopRoads::cardPhoto},
    };
    return kRoutes;
}

}  // namespace tv::demo
