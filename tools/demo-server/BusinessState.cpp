/*
 * Fills the business books from the answer fixtures and demo accounts, and builds a store page's
 * data from them. The seed method runs the four seeding steps, each of which leaves its book
 * unfilled when its fixture lacks the needed parts. Picture addresses are stored with the base
 * placeholder, and storeFront replaces it with the caller's base URL. The books are reached
 * through their own methods, but the style catalogue is a plain vector without a lock, so seeding
 * has to finish before requests are served.
 */
#include "tools/demo-server/BusinessState.h"

#include <rapidjson/document.h>

#include "tools/demo-server/AccountState.h"
#include "tools/demo-server/FixtureStore.h"
#include "tools/demo-server/JsonText.h"

namespace tv::demo {
namespace {

// The fixtures are read with the placeholder kept; answers fill it in.
constexpr const char* kKeepPlaceholder = FixtureStore::kBasePlaceholder;

// Reads a number that may have a fraction; a missing or non-numeric member counts as 0.
double numberOf(const rapidjson::Value& object, const char* name) {
    const auto found = object.FindMember(name);
    return found != object.MemberEnd() && found->value.IsNumber() ? found->value.GetDouble() : 0;
}

}  // namespace

std::string BusinessState::pictureAddress(const std::string& name) {
    return std::string(FixtureStore::kBasePlaceholder) + "/images/" + name;
}

// Meant to run once: seedShop appends to the style catalogue, and with the entries in it twice
// storeFront would list each style name twice.
void BusinessState::seed(const FixtureStore& fixtures) {
    seedShop(fixtures);
    seedCelebrity(fixtures);
    seedStaff(fixtures.accounts());
    seedBoughtStaff(fixtures);
}

std::optional<BusinessState::StoreFront> BusinessState::storeFront(
    int userId, const std::string& baseUrl) const {
    StoreFront front;
    // The shop is looked up first, so a user who has both a shop and a celebrity profile is shown
    // as a shop.
    if (const auto shop = m_shops.shop(userId)) {
        front.photo = FixtureStore::withBase(shop->photo, baseUrl);
        front.slogan = shop->slogan;
        front.replyHours = shop->replyHours;
        front.operationHours = shop->operationHours;
        front.price = shop->price;
        front.formerly = shop->formerly;
        // Names follow the shop's own order, and ids the catalogue does not know are left out:
        // with 1 = "A" and 2 = "B", the styles 2, 9, 1 give "B,A".
        for (const int id : shop->styles) {
            for (const auto& [known, name] : m_styleNames) {
                if (known != id) continue;
                if (!front.styles.empty()) front.styles += ",";
                front.styles += name;
            }
        }
        return front;
    }
    if (const auto celebrity = m_celebrities.celebrity(userId)) {
        front.photo = FixtureStore::withBase(celebrity->photo, baseUrl);
        front.slogan = celebrity->slogan;
        front.replyHours = celebrity->replyHours;
        front.operationHours = celebrity->operationHours;
        front.price = celebrity->price;
        // Empty places are skipped, so an index in front.shows is not the place: pictures in
        // places 0 and 3 become entries 0 and 1.
        for (const std::string& show : celebrity->shows)
            if (!show.empty()) front.shows.push_back(FixtureStore::withBase(show, baseUrl));
        return front;
    }
    return std::nullopt;
}

void BusinessState::seedShop(const FixtureStore& fixtures) {
    rapidjson::Document answer;
    if (!JsonText::parseObject(fixtures.answer(kShopFixture, kKeepPlaceholder), answer)) return;
    // The catalogue is read before the shop is checked, so the style names are there even when the
    // fixture holds no usable shop.
    const auto catalogue = answer.FindMember("allmajorStyle");
    if (catalogue != answer.MemberEnd() && catalogue->value.IsArray()) {
        for (const rapidjson::Value& style : catalogue->value.GetArray())
            m_styleNames.emplace_back(JsonText::intMember(style, "id", 0),
                                      JsonText::stringMember(style, "attribute"));
    }
    const auto talents = answer.FindMember("talentManage");
    if (talents == answer.MemberEnd() || !talents->value.IsArray() || talents->value.Empty())
        return;
    // Only the first entry is seeded as a shop.
    const rapidjson::Value& talent = talents->value[0];
    ShopBook::Shop shop;
    shop.userId = JsonText::intMember(talent, "userId", 0);
    // A missing "userId" reads as 0 and ends here, which keeps an ownerless shop out of the book.
    if (shop.userId <= 0) return;
    shop.nickName = JsonText::stringMember(talent, "nick_name");
    shop.photo = JsonText::stringMember(talent, "photo");
    shop.fansCount = JsonText::intMember(talent, "fansCount", 0);
    shop.buyCount = JsonText::intMember(talent, "buyCount", 0);
    shop.slogan = JsonText::stringMember(talent, "slogan");
    shop.replyHours = JsonText::intMember(talent, "reply_longer", 0);
    shop.operationHours = JsonText::intMember(talent, "operation_longer", 0);
    shop.price = numberOf(talent, "price");
    shop.formerly = JsonText::stringMember(talent, "formerly");
    const auto styles = talent.FindMember("majorStyle");
    if (styles != talent.MemberEnd() && styles->value.IsArray()) {
        for (const rapidjson::Value& style : styles->value.GetArray())
            shop.styles.push_back(JsonText::intMember(style, "id", 0));
    }
    // The shop's owner counts as approved from the start; otherwise the application desk would
    // answer kNone for someone who already runs a shop.
    m_applications.approve(shop.userId);
    m_shops.add(std::move(shop));
}

void BusinessState::seedCelebrity(const FixtureStore& fixtures) {
    rapidjson::Document answer;
    if (!JsonText::parseObject(fixtures.answer(kCelebrityFixture, kKeepPlaceholder), answer))
        return;
    CelebrityBook::Celebrity celebrity;
    celebrity.userId = JsonText::intMember(answer, "userId", 0);
    // As with the shop, no valid owner means no profile is added.
    if (celebrity.userId <= 0) return;
    celebrity.name = JsonText::stringMember(answer, "name");
    celebrity.fansCount = JsonText::intMember(answer, "fansCount", 0);
    celebrity.orderCount = JsonText::intMember(answer, "orderCount", 0);
    celebrity.photo = JsonText::stringMember(answer, "photo");
    celebrity.slogan = JsonText::stringMember(answer, "slogan");
    celebrity.replyHours = JsonText::intMember(answer, "reply_longer", 0);
    celebrity.operationHours = JsonText::intMember(answer, "operation_longer", 0);
    // The celebrity's price is a whole number, so a fraction is cut off: 19.9 becomes 19. A shop's
    // price keeps its fraction.
    celebrity.price = static_cast<int>(numberOf(answer, "price"));
    const auto shows = answer.FindMember("shows");
    if (shows != answer.MemberEnd() && shows->value.IsArray()) {
        for (const rapidjson::Value& show : shows->value.GetArray()) {
            // The default of -1 makes an entry without a "place" fail the range check below, so it
            // cannot land in place 0. Of two entries for the same place, the later one stays.
            const int place = JsonText::intMember(show, "place", -1);
            if (place < 0 || place >= CelebrityBook::kShowPlaces) continue;
            celebrity.shows[static_cast<size_t>(place)] = JsonText::stringMember(show, "image_url");
        }
    }
    m_celebrities.add(std::move(celebrity));
}

void BusinessState::seedStaff(const std::vector<DemoAccount>& accounts) {
    for (const DemoAccount& account : accounts) {
        // Main accounts are passed over; only sub-accounts become staff of the shop named by
        // mainAccount.
        if (!account.isSubAccount()) continue;
        StaffBook::Staff staff;
        staff.subId = account.userId;
        staff.mainAccount = account.mainAccount;
        staff.mobile = account.mobile;
        staff.registered = kSeedTime;
        staff.rights = account.authority;
        staff.active = true;
        m_staff.add(std::move(staff));
    }
}

// The payable sub-account orders of the fixtures: each sub-account joins its shop's list once
// its order is paid.
void BusinessState::seedBoughtStaff(const FixtureStore& fixtures) {
    rapidjson::Document payable;
    if (!JsonText::parseObject(fixtures.answer(AccountState::kPayableOrders, ""), payable)) return;
    const auto orders = payable.FindMember("orders");
    if (orders == payable.MemberEnd() || !orders->value.IsArray()) return;
    for (const rapidjson::Value& order : orders->value.GetArray()) {
        StaffBook::Staff staff;
        staff.subId = JsonText::intMember(order, "subId", 0);
        staff.mainAccount = JsonText::intMember(order, "userId", 0);
        // Both ids are needed, the login's and its shop's; an order without either is skipped and
        // the rest are still read.
        if (staff.subId <= 0 || staff.mainAccount <= 0) continue;
        // Makes up a number from the id: 123 gives "13900000123", the 11 digits isMobile expects.
        // Ids of another length give another length.
        staff.mobile = "13900000" + std::to_string(staff.subId);
        staff.registered = kSeedTime;
        // Ties the login to the order that pays for it; the staff seeded from accounts have no
        // such order set.
        staff.orderId = JsonText::stringMember(order, "orderId");
        m_staff.add(std::move(staff));
    }
}

}  // namespace tv::demo
