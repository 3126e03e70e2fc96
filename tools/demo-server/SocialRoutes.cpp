#include "tools/demo-server/FanShowRoads.h"
#include "tools/demo-server/HomeRoads.h"
#include "tools/demo-server/StarRoads.h"
#include "tools/demo-server/SubsystemRoutes.h"

namespace tv::demo {

// The commands the social and content screens send.
std::span<const CommandRoute> socialRoutes() {
    static const CommandRoute kRoutes[] = {
        // home page
        {219, "219-banners"},
        {220, "220-fan-shows", &HomeRoads::fanShowPage},
        {222, "222-flower", &HomeRoads::giveFlower, HomeRoads::kFanShowFixture},
        // people: the stylist and celebrity lists, their pages and profiles, follows, fan shows
        // with their flowers, and the owner's pinned fan shows
        {301, "301-stylists", &StarRoads::stylists},
        {304, "304-styles"},
        {228, "228-celebrities", &StarRoads::celebrities},
        {230, "230-shop-page", &StarRoads::shopPage},
        {223, kMinimalSuccess, &StarRoads::follow},
        {126, "126-follows", &StarRoads::follows},
        {118, kMinimalSuccess, &StarRoads::privacy},
        {234, "234-profile-detail", &StarRoads::profileDetail},
        {2340, "2340-customer-record", &StarRoads::customerRecord},
        {231, "231-shop-fan-shows", &FanShowRoads::shopFanShows},
        {229, "229-fan-show-list", &FanShowRoads::fanShowList},
        {221, "221-fan-show-page", &FanShowRoads::fanShowPage},
        {408, "408-flower-givers", &FanShowRoads::flowerGivers},
        {236, "236-fans-management", &FanShowRoads::fansManagement},
        {235, kMinimalSuccess, &FanShowRoads::pinFanShow},
        // lists and partners of other screens
        {127, kMinimalSuccess},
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
        {104, "104-message-counts"},
        {152, "152-messages"},
        {153, "153-delete-messages"},
        {1053, "1053-message-detail"},
        {603, "603-search-results"},
        {604, "604-hot-searches"},
        {605, "605-search-recorded"},
        // shadow paid photos
        {907, "907-cities"},
        {903, "903-city-shadows"},
        {904, "904-shadow-profile"},
        {906, "906-shadow-order"},
        {905, "905-bind-shadow"},
        {901, "901-my-shadow"},
        {902, "902-shadow-review"},
        {99995, kMinimalSuccess},
        {99996, "99996-diary-upload"},
    };
    return kRoutes;
}

}  // namespace tv::demo
