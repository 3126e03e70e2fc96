#include "protocol/Cmd.h"
#include "tools/demo-server/HomeRoads.h"
#include "tools/demo-server/SubsystemRoutes.h"

namespace tv::demo {

// The commands the social and content screens send.
std::span<const CommandRoute> socialRoutes() {
    static const CommandRoute kRoutes[] = {
        // home page
        {Cmd::kBanners, "219-banners"},
        {Cmd::kFanShows, "220-fan-shows", &HomeRoads::fanShowPage},
        {Cmd::kGiveFlower, "222-flower", &HomeRoads::giveFlower, HomeRoads::kFanShowFixture},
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
        {Cmd::kMessageCounts, "104-message-counts"},
        {Cmd::kMessages, "152-messages"},
        {Cmd::kDeleteMessages, "153-delete-messages"},
        {Cmd::kMessageDetail, "1053-message-detail"},
        {Cmd::kSearch, "603-search-results"},
        {Cmd::kHotSearches, "604-hot-searches"},
        {Cmd::kRecordSearch, "605-search-recorded"},
        // shadow paid photos
        {Cmd::kCities, "907-cities"},
        {Cmd::kCityShadows, "903-city-shadows"},
        {Cmd::kShadowProfile, "904-shadow-profile"},
        {Cmd::kShadowOrder, "906-shadow-order"},
        {Cmd::kBindShadow, "905-bind-shadow"},
        {Cmd::kMyShadow, "901-my-shadow"},
        {Cmd::kReviewShadow, "902-shadow-review"},
        {Cmd::kUploadShare, kMinimalSuccess},
        {Cmd::kUploadDiary, "99996-diary-upload"},
    };
    return kRoutes;
}

}  // namespace tv::demo
