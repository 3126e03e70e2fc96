#include "tools/demo-server/HomeRoads.h"
#include "tools/demo-server/PrivacyRoads.h"
#include "tools/demo-server/SubsystemRoutes.h"

namespace tv::demo {

// The commands the social and content screens send.
std::span<const CommandRoute> socialRoutes() {
    static const CommandRoute kRoutes[] = {
        // home page
        {219, "219-banners"},
        {220, "220-fan-shows", &HomeRoads::fanShowPage},
        {222, "222-flower", &HomeRoads::giveFlower, HomeRoads::kFanShowFixture},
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
        {118, "118-privacy", &PrivacyRoads::hisPrivacy},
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
