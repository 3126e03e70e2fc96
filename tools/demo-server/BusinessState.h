#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/demo-server/ApplicationDesk.h"
#include "tools/demo-server/CelebrityBook.h"
#include "tools/demo-server/DemoAccount.h"
#include "tools/demo-server/ShopBook.h"
#include "tools/demo-server/StaffBook.h"

namespace tv::demo {

class FixtureStore;

// What the stylist and celebrity business roads remember: the applications, the shops, the
// celebrities' profiles and the shops' staff logins. Reached through DemoState::business(); the
// other subsystems' roads use it through these operations: whether a user runs a shop (the my
// page), what the store page shows of a shop or a celebrity (storeFront) and the rights a staff
// login holds (the login).
class BusinessState {
public:
    // The shop of the stylist who runs one from the start, the celebrity's own profile and the
    // style catalogue: answer files whose "userId" says whose they are.
    static constexpr const char* kShopFixture = "302-shop-profile";
    static constexpr const char* kCelebrityFixture = "206-celebrity-profile";
    static constexpr const char* kSeedTime = "2015-05-20 14:00:00";

    // What a customer's store page shows as its owner keeps it here: a shop's settings, or a
    // celebrity's own profile with the show pictures in their places.
    struct StoreFront {
        std::string photo;
        std::string slogan;
        int replyHours = 0;
        int operationHours = 0;
        double price = 0;
        std::string formerly;            // a shop's only
        std::string styles;              // a shop's: the style names joined by ","
        std::vector<std::string> shows;  // a celebrity's only
    };

    void seed(const FixtureStore& fixtures);

    // Nothing for a user who runs no shop and is no celebrity here; picture addresses on the
    // server at `baseUrl`.
    std::optional<StoreFront> storeFront(int userId, const std::string& baseUrl) const;

    ApplicationDesk& applications() { return m_applications; }
    ShopBook& shops() { return m_shops; }
    CelebrityBook& celebrities() { return m_celebrities; }
    StaffBook& staff() { return m_staff; }

    // "{base}/images/<name>": picture addresses are kept with the placeholder the answer files
    // use, and filled in when they are answered.
    static std::string pictureAddress(const std::string& name);

private:
    void seedShop(const FixtureStore& fixtures);
    void seedCelebrity(const FixtureStore& fixtures);
    void seedStaff(const std::vector<DemoAccount>& accounts);
    void seedBoughtStaff(const FixtureStore& fixtures);

    // The style catalogue {id, name}, read once at the seed.
    std::vector<std::pair<int, std::string>> m_styleNames;
    ApplicationDesk m_applications;
    ShopBook m_shops;
    CelebrityBook m_celebrities;
    StaffBook m_staff;
};

}  // namespace tv::demo
