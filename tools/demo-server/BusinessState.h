#pragma once

#include <string>
#include <vector>

#include "tools/demo-server/ApplicationDesk.h"
#include "tools/demo-server/CelebrityBook.h"
#include "tools/demo-server/DemoAccount.h"
#include "tools/demo-server/PictureShelf.h"
#include "tools/demo-server/ShopBook.h"
#include "tools/demo-server/StaffBook.h"

namespace tv::demo {

class FixtureStore;

// What the stylist and celebrity business roads remember: the applications, the shops, the
// celebrities' profiles, the shops' staff logins and the pictures uploaded for them. Reached
// through DemoState::business(); the other subsystems' roads use it through these operations:
// whether a user runs a shop (the my page), a shop's profile (the store page) and the rights a
// staff login holds (the login).
class BusinessState {
public:
    // The shop of the stylist who runs one from the start, the celebrity's own profile and the
    // style catalogue: answer files whose "userId" says whose they are.
    static constexpr const char* kShopFixture = "302-shop-profile";
    static constexpr const char* kCelebrityFixture = "206-celebrity-profile";
    static constexpr const char* kSeedTime = "2015-05-20 14:00:00";

    void seed(const FixtureStore& fixtures);

    ApplicationDesk& applications() { return m_applications; }
    ShopBook& shops() { return m_shops; }
    CelebrityBook& celebrities() { return m_celebrities; }
    StaffBook& staff() { return m_staff; }
    PictureShelf& pictures() { return m_pictures; }
    const PictureShelf& pictures() const { return m_pictures; }

    // "{base}/images/<name>": picture addresses are kept with the placeholder the answer files
    // use, and filled in when they are answered.
    static std::string pictureAddress(const std::string& name);

private:
    void seedShop(const FixtureStore& fixtures);
    void seedCelebrity(const FixtureStore& fixtures);
    void seedStaff(const std::vector<DemoAccount>& accounts);
    void seedBoughtStaff(const FixtureStore& fixtures);

    ApplicationDesk m_applications;
    ShopBook m_shops;
    CelebrityBook m_celebrities;
    StaffBook m_staff;
    PictureShelf m_pictures;
};

}  // namespace tv::demo
