/*
 * Binds the social and content commands to the answers the server gives. Each row names a command
 * and a fixture or kMinimalSuccess; a row with a handler adds the function that builds the answer
 * from a RoadCall, and a row without one carries only the stored answer. The handlers are grouped
 * by topic into HomeRoads, StarRoads, FanShowRoads, ContentRoads and ShadowRoads. The table holds
 * no state, so whatever changes between calls lives behind the handlers.
 */
#include "protocol/Cmd.h"
#include "tools/demo-server/ContentRoads.h"
#include "tools/demo-server/FanShowRoads.h"
#include "tools/demo-server/HomeRoads.h"
#include "tools/demo-server/ShadowRoads.h"
#include "tools/demo-server/StarRoads.h"
#include "tools/demo-server/SubsystemRoutes.h"

namespace tv::demo {

// The commands the social and content screens send.
std::span<const CommandRoute> socialRoutes() {
    // The fixture named in a row is what its handler can fall back on: StarRoads::profileDetail()
    // returns call.fixture as it stands for a user without a profile. A handler listed with
    // kMinimalSuccess, such as StarRoads::follow(), has no such file and builds its whole answer
    // itself. The kGiveFlower row alone has a fourth field, a further fixture that HomeRoads
    // names.
    static const CommandRoute kRoutes[] = {
        // home page
        {Cmd::kBanners, "219-banners"},
        {Cmd::kFanShows, "220-fan-shows", &HomeRoads::fanShowPage},
        {Cmd::kGiveFlower, "222-flower", &HomeRoads::giveFlower, HomeRoads::kFanShowFixture},
        // people: the stylist and celebrity lists, their pages and profiles, follows, fan shows
        // with their flowers, and the owner's pinned fan shows
        {Cmd::kStylists, "301-stylists", &StarRoads::stylists},
        {Cmd::kStyles, "304-styles"},
        {Cmd::kCelebrities, "228-celebrities", &StarRoads::celebrities},
        {Cmd::kShopPage, "230-shop-page", &StarRoads::shopPage},
        {Cmd::kFollow, kMinimalSuccess, &StarRoads::follow},
        {Cmd::kFollows, "126-follows", &StarRoads::follows},
        {Cmd::kOwnerPrivacy, kMinimalSuccess, &StarRoads::privacy},
        {Cmd::kProfileDetail, "234-profile-detail", &StarRoads::profileDetail},
        {Cmd::kCustomerRecord, "2340-customer-record", &StarRoads::customerRecord},
        {Cmd::kShopFanShows, "231-shop-fan-shows", &FanShowRoads::shopFanShows},
        {Cmd::kFanShowList, "229-fan-show-list", &FanShowRoads::fanShowList},
        {Cmd::kFanShowPage, "221-fan-show-page", &FanShowRoads::fanShowPage},
        {Cmd::kFlowerGivers, "408-flower-givers", &FanShowRoads::flowerGivers},
        {Cmd::kFansManagement, "236-fans-management", &FanShowRoads::fansManagement},
        {Cmd::kPlaceFanOnTop, kMinimalSuccess, &FanShowRoads::pinFanShow},
        // lists and partners of other screens
        {Cmd::kAddableFollows, kMinimalSuccess},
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
    };
    // The span only points at the table, so the array has to be static: a plain local would be
    // gone before the caller reads the first row.
    return kRoutes;
}

}  // namespace tv::demo
