#include "tools/demo-server/CommandTable.h"

#include "protocol/Cmd.h"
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
        {Cmd::kAccountCheck, "164-account", &AccountRoads::checkAccount},
        {Cmd::kVersion, "602-version"},
        {Cmd::kSaveLoginProfile, "1251-login-profile", &AccountRoads::saveLoginProfile},
        // home page
        {Cmd::kBanners, "219-banners"},
        {Cmd::kFanShows, "220-fan-shows", &HomeRoads::fanShowPage},
        {Cmd::kGiveFlower, "222-flower", &HomeRoads::giveFlower, HomeRoads::kFanShowFixture},
        // login, registration, my page and settings
        {Cmd::kLogin, "101-login", &AccountRoads::login},
        {Cmd::kRegisterCode, "105-register-code"},
        {Cmd::kRegisterCodeAgain, "107-register-code-again"},
        {Cmd::kRegister, "106-register"},
        {Cmd::kCheckCode, "1061-check-code"},
        {Cmd::kResetCode, "108-reset-code"},
        {Cmd::kResetPassword, "109-reset-password"},
        {Cmd::kMyPageState, "1020-my-page-state"},
        {Cmd::kPlatformProfile, "102-my-page"},
        {Cmd::kMyProfile, "103-my-profile"},
        {Cmd::kSaveProfile, "125-save-profile"},
        {Cmd::kSavePublicProfile, "1250-save-public-profile"},
        {Cmd::kPublicProfile, "1249-balance"},
        {Cmd::kHeadPicture, "2341-head-picture"},
        {Cmd::kPayPasswordCode, "140-pay-password-code"},
        {Cmd::kMobile, "156-mobile"},
        // wardrobe decoration packages
        {Cmd::kDecorationPackages, "146-decoration-packages"},
        // Answered with the minimal success answer until their own answer files are written.
        // wardrobe, clothes and virtual model
        {Cmd::kWardrobeTip, "138-wardrobe-tip"},
        {Cmd::kWardrobe, "139-wardrobe"},
        {Cmd::kDeleteGarment, "143-delete-garment"},
        {Cmd::kGarmentTags, "144-garment-tags"},
        {Cmd::kSaveTags, "145-save-tags"},
        {Cmd::kBatchCutout, "157-batch-cutout"},
        {Cmd::kCancelBatchCutout, "158-cancel-batch-cutout"},
        {Cmd::kGarmentInfo, "165-garment-info"},
        {Cmd::kApplyDecoration, "167-apply-decoration"},
        {Cmd::kGarmentPictures, "224-garment-pictures"},
        {Cmd::kExpandWardrobe, "226-expand-wardrobe"},
        {Cmd::kModel, "135-model"},
        {Cmd::kSaveModel, "136-save-model"},
        {Cmd::kSaveModelBody, "166-body-pictures"},
        {Cmd::kRegisterModel, kMinimalSuccess},
        {Cmd::kFittingTemplates, "154-fitting-templates"},
        {Cmd::kBodyShow, "155-body-show"},
        {Cmd::kHeadShow, "169-head-show"},
        // the user's styling orders
        {Cmd::kRequirementOptions, "151-requirement-options"},
        {Cmd::kShopPreview, "407-shop-preview"},
        {Cmd::kStylingOrder, "4020-styling-order"},
        {Cmd::kSubmitRequirement, "402-requirement-submitted"},
        {Cmd::kOpenedWardrobe, "406-opened-wardrobe"},
        {Cmd::kHideGarment, "601-hide-garment"},
        {Cmd::kMyOrders, "409-my-orders"},
        {Cmd::kMyOrderDetail, "149-order-detail"},
        {Cmd::kOrderTrack, "148-order-track"},
        {Cmd::kOrderChange, "147-order-change"},
        {Cmd::kOrderPhotosBack, kMinimalSuccess},
        // the stylist's order management
        {Cmd::kOrderTabs, "212-order-tabs"},
        {Cmd::kOrderDetail, "213-order-detail"},
        {Cmd::kRequirementToDress, "215-requirement-to-dress"},
        {Cmd::kOrderWardrobe, "232-order-wardrobe"},
        {Cmd::kSubmitOutfit, "233-outfit-submitted"},
        {Cmd::kOrderAction, "216-order-action"},
        // lists, public pages, follows, flowers and fans
        {Cmd::kCelebrities, "228-celebrities"},
        {Cmd::kFanShowList, "229-fan-show-list"},
        {Cmd::kStyles, kMinimalSuccess},
        {Cmd::kStylists, "301-stylists"},
        {Cmd::kShopPage, "230-shop-page"},
        {Cmd::kShopFanShows, "231-shop-fan-shows"},
        {Cmd::kProfileDetail, "234-profile-detail"},
        {Cmd::kCustomerRecord, "2340-customer-record"},
        {Cmd::kFanShowPage, "221-fan-show-page"},
        {Cmd::kFlowerGivers, "408-flower-givers"},
        {Cmd::kFollow, kMinimalSuccess},
        {Cmd::kOwnerPrivacy, kMinimalSuccess},
        {Cmd::kFollows, "126-follows"},
        {Cmd::kAddableFollows, kMinimalSuccess},
        {Cmd::kFansManagement, "236-fans-management"},
        {Cmd::kPlaceFanOnTop, kMinimalSuccess},
        {Cmd::kCelebrityPartners, kMinimalSuccess},
        {Cmd::kRecommendedCelebrities, kMinimalSuccess},
        {Cmd::kStylistPartners, kMinimalSuccess},
        {Cmd::kRecommendedStylists, kMinimalSuccess},
        {Cmd::kPhotographers, kMinimalSuccess},
        // diaries, feedback, messages, search and settings
        {Cmd::kDiaries, "110-diaries"},
        {Cmd::kDiaryDetail, "115-diary-detail"},
        {Cmd::kStylistDiary, "116-stylist-diary"},
        {Cmd::kDeleteDiary, "117-delete-diary"},
        {Cmd::kFeedback, "111-feedback"},
        {Cmd::kMessageCounts, "104-message-counts"},
        {Cmd::kMessages, "152-messages"},
        {Cmd::kDeleteMessages, "153-delete-messages"},
        {Cmd::kMessageDetail, "1053-message-detail"},
        {Cmd::kSearch, "603-search-results"},
        {Cmd::kHotSearches, "604-hot-searches"},
        {Cmd::kRecordSearch, "605-search-recorded"},
        {Cmd::kChangePassword, "113-change-password"},
        {Cmd::kSettings, "114-privacy-settings", &SettingsRoads::switches,
         SettingsRoads::kSystemFixture},
        // shadow paid photos
        {Cmd::kCities, "907-cities"},
        {Cmd::kCityShadows, "903-city-shadows"},
        {Cmd::kShadowProfile, "904-shadow-profile"},
        {Cmd::kShadowOrder, "906-shadow-order"},
        {Cmd::kBindShadow, "905-bind-shadow"},
        {Cmd::kMyShadow, "901-my-shadow"},
        {Cmd::kReviewShadow, "902-shadow-review"},
        // shop, applications, certification and celebrity profile
        {Cmd::kCheckPayPasswordCode, "141-pay-password-code-checked"},
        {Cmd::kSetPayPassword, "142-pay-password-set"},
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
        // payment, account balance and account payment
        {Cmd::kPayOrder, "6062-pay-order"},
        {Cmd::kSavePayOrder, "6061-pay-order-saved"},
        {Cmd::kRechargeOrder, "6060-recharge-order"},
        {Cmd::kRecordRecharge, "606-recharge-recorded"},
        {Cmd::kWardrobeOrder, "1610-wardrobe-order", &OrderRoads::wardrobeOrderId},
        {Cmd::kSaveWardrobeOrder, "1611-wardrobe-order-saved"},
        {Cmd::kWardrobePaid, "161-wardrobe-paid"},
        {Cmd::kSaveStylingOrder, "4021-styling-order-saved"},
        {Cmd::kPayInfo, "308-pay-info"},
        {Cmd::kAccountPayment, "3090-account-payment"},
        {Cmd::kRecordAccountPayment, "309-account-payment-recorded"},
        {Cmd::kPaidSubAccount, "322-paid-sub-account"},
        {Cmd::kAccount, "319-account"},
        // sub-accounts
        {Cmd::kSubAccounts, "305-sub-accounts"},
        {Cmd::kSubAccountCode, "306-sub-account-code"},
        {Cmd::kCreateSubAccount, "307-sub-account-created"},
        {Cmd::kCelebritySubAccount, "123-celebrity-sub-account"},
        {Cmd::kSubAccountRights, "312-sub-account-rights"},
        {Cmd::kDeleteSubAccount, "313-sub-account-deleted"},
        {Cmd::kSaveSubAccountRights, "314-sub-account-rights-saved"},
        // uploads
        {Cmd::kUploadGarment, "1603-upload-garment"},
        {Cmd::kUploadCutout, "1604-upload-cutout"},
        {Cmd::kCommitClip, "1602-commit-clip"},
        {Cmd::kUploadHead, kMinimalSuccess},
        {Cmd::kUploadShare, kMinimalSuccess},
        {Cmd::kUploadDiary, "99996-diary-upload"},
        {Cmd::kUploadCelebrityShow, "99997-celebrity-show-upload"},
        {Cmd::kUploadCelebrityHead, "99998-celebrity-head-upload"},
        {Cmd::kUploadCertification, "99999-certification-upload"},
        {Cmd::kUploadCardFront, "1605-shop-card-front"},
        {Cmd::kUploadCardBack, "1606-shop-card-back"},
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
