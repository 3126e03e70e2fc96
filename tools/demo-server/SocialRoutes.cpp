#include "protocol/Cmd.h"
#include "tools/demo-server/ContentRoads.h"
#include "tools/demo-server/HomeRoads.h"
#include "tools/demo-server/ShadowRoads.h"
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
        {Cmd::kOwnerPrivacy, "118-owner-privacy"},
        {Cmd::kFollows, "126-follows"},
        {Cmd::kAddableFollows, kMinimalSuccess},
        {Cmd::kFansManagement, "236-fans-management"},
        {Cmd::kPlaceFanOnTop, kMinimalSuccess},
        {Cmd::kCelebrityPartners, kMinimalSuccess},
        {Cmd::kRecommendedCelebrities, kMinimalSuccess},
        {Cmd::kStylistPartners, kMinimalSuccess},
        {Cmd::kRecommendedStylists, kMinimalSuccess},
        {Cmd::kPhotographers, kMinimalSuccess},
        // content: diaries, messages, search and the shadow paid photos
        {Cmd::kDiaries, "110-diaries", &ContentRoads::diaryPage},
        {Cmd::kDiaryDetail, "115-diary-detail", &ContentRoads::diaryDetail},
        {Cmd::kStylistDiary, "116-stylist-diary", &ContentRoads::stylistDiary},
        {Cmd::kDeleteDiary, "117-delete-diary", &ContentRoads::deleteDiary},
        {Cmd::kUploadDiary, "99996-diary-upload", &ContentRoads::publishDiary},
        {Cmd::kMessageCounts, "104-message-counts", &ContentRoads::messageCounts},
        {Cmd::kMessages, "152-messages", &ContentRoads::messagePage},
        {Cmd::kDeleteMessages, "153-delete-messages", &ContentRoads::deleteMessages},
        {Cmd::kMessageDetail, "1053-message-detail", &ContentRoads::messageDetail},
        {Cmd::kSearch, "603-search-results", &ContentRoads::search},
        {Cmd::kHotSearches, "604-hot-searches"},
        {Cmd::kRecordSearch, "605-search-recorded"},
        {Cmd::kCities, "907-cities"},
        {Cmd::kCityShadows, "903-city-shadows", &ShadowRoads::cityShadows},
        {Cmd::kShadowProfile, "904-shadow-profile"},
        {Cmd::kShadowOrder, "906-shadow-order", &ShadowRoads::bookShadow},
        {Cmd::kBindShadow, "905-bind-shadow"},
        {Cmd::kMyShadow, "901-my-shadow"},
        {Cmd::kReviewShadow, "902-shadow-review"},
        {Cmd::kUploadShare, kMinimalSuccess},
    };
    return kRoutes;
}

}  // namespace tv::demo
