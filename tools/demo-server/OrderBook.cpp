/*
 * Keeps the styling and service orders in memory, seeds them with demo data and moves each one
 * through its states. A styling order is placed by submit under an id from reservePayOrder,
 * becomes paid, is accepted or rejected, gets an outfit and a photo sent back, and ends with a
 * comment. Each changing method takes the one mutex, looks the order up, checks who is asking
 * where a caller id is given, checks the current status, then changes it and logs the step.
 * Lookups and lists skip deleted ids, and callers get copies, so nothing outside holds a pointer
 * into the maps.
 */
#include "tools/demo-server/OrderBook.h"

#include <algorithm>
#include <cstdio>

#include "tools/demo-server/PaymentLedger.h"

namespace tv::demo {
namespace {

// The pointers refer to string literals, which live as long as the program and let the table be
// constexpr.
struct Person {
    int userId;
    const char* nickName;
    const char* avatar;
};

// The demo accounts (fixtures/accounts.json) as the orders show them.
constexpr Person kPeople[] = {
    {57, "小雅", "avatar-1.png"},   {58, "顾衣", "avatar-2.png"},   {59, "星光", "avatar-3.png"},
    {60, "小助手", "avatar-2.png"}, {1001, "林青", "avatar-4.png"}, {1002, "苏苏", "avatar-5.png"},
    {1003, "阿梅", "avatar-4.png"}, {1004, "陈晨", "avatar-5.png"}, {1005, "小鹿", "avatar-4.png"},
};

// Drives both the price of 88 and the need for certification. The rows of seedDesks write the same
// id as a plain 59, so the two have to change together.
constexpr int kCelebrity = 59;
// A price of 0 makes submit mark the order as paid at once, so it never waits for the ledger.
constexpr int kFreeStylist = 1005;

}  // namespace

// Seeding takes no lock, because no other thread can reach the object until its constructor has
// returned.
OrderBook::OrderBook() { seed(); }

// Prices are in yuan. Any id without a case of its own, known account or not, costs 20.
double OrderBook::stylistPrice(int stylist) {
    switch (stylist) {
        case 58:
        case 1001:
            return 30;
        case kCelebrity:
            return 88;
        case kFreeStylist:
            return 0;
        default:
            return 20;
    }
}

// Decides in sendBackPhoto whether the order waits for certify or goes straight on to the comment.
bool OrderBook::certifiesPhotos(int stylist) { return stylist == kCelebrity; }

// An id outside the table still gets a usable name: 7 becomes "用户7".
std::string OrderBook::nickName(int userId) {
    for (const Person& person : kPeople)
        if (person.userId == userId) return person.nickName;
    return "用户" + std::to_string(userId);
}

std::string OrderBook::avatar(int userId) {
    for (const Person& person : kPeople)
        if (person.userId == userId) return person.avatar;
    return "avatar-5.png";
}

std::string OrderBook::now() const { return PaymentLedger::now(); }

// A finished and a rejected order of the demo user, and one service order of each kind.
void OrderBook::seed() {
    // The orders are filled in by hand instead of through submit and the later calls, since those
    // would stamp every step with the current time.
    StylingOrder done;
    done.orderId = "DP201506010001";
    done.requester = 57;
    done.stylist = 1002;
    done.price = 30;
    done.status = kDone;
    done.photo = kPhotoSent;
    done.commented = 1;
    done.createDate = "2015-06-01 09:12:00";
    // The values follow the field order of Requirement, so a field inserted there shifts every
    // list like this one.
    done.requirement = {"夏", "约会", "甜美", "学生", "晴", "28", "周末出游，想要舒服一点的搭配。",
                        "",   ""};
    done.garments = {2001, 2003, 2004};
    done.giftWords = "这种风格很适合你，建议以后就这样穿吧。";
    done.score = 5;
    done.comment = "搭配很好看，朋友都说好！";
    // An entry is step, identity, actor and date. The identity carries a Photo value for
    // certification steps and is 0 for the others.
    done.log = {{kStepPlaced, 0, 57, "2015-06-01 09:12:00"},
                {kStepPaid, 0, 57, "2015-06-01 09:13:00"},
                {kStepAccepted, 0, 1002, "2015-06-01 10:05:00"},
                {kStepDressed, 0, 1002, "2015-06-02 16:30:00"},
                {kStepCertification, kPhotoSent, 57, "2015-06-03 18:40:00"},
                {kStepDone, 0, 57, "2015-06-04 09:00:00"}};
    StylingOrder rejected;
    rejected.orderId = "DP201506020002";
    rejected.requester = 57;
    rejected.stylist = 1003;
    rejected.price = 20;
    rejected.status = kRejected;
    rejected.createDate = "2015-06-02 11:20:00";
    rejected.requirement = {"春", "上班", "简约", "白领", "雨", "18", "想要通勤穿的。", "", ""};
    rejected.message = "sorry，最近档期有点满，下次一定好好为你穿搭。";
    rejected.log = {{kStepPlaced, 0, 57, "2015-06-02 11:20:00"},
                    {kStepPaid, 0, 57, "2015-06-02 11:21:00"},
                    {kStepRejected, 0, 1003, "2015-06-02 15:02:00"}};
    // Both containers must be filled together: m_orders holds the order, while m_placed gives the
    // lists their sequence. An order missing from m_placed could be found by id but would appear
    // in no list.
    for (StylingOrder* order : {&done, &rejected}) {
        m_placed.push_back(order->orderId);
        m_orders[order->orderId] = *order;
    }
    seedDesks();
    // The fourth value is the status. The first two orders have 0 and so still wait for payment;
    // the other two have 7 and can be deleted right away.
    const ServiceOrder services[] = {
        {"YG201506010001", 57, 10, 0, 12.5, "2015-06-05 10:00:00", "豪华衣柜装饰", "一年"},
        {"ZH201506030001", 57, 4, 0, 10, "2015-06-03 14:30:00", "13800000061", "2015-06-03"},
        {"PL201506040001", 57, 7, 7, 15, "2015-06-04 08:45:00", "批量抠图 5 张", ""},
        {"PZ201506050001", 57, 8, 0, 60, "2015-06-05 16:10:00", "付费拍照 2 张", ""},
    };
    for (const ServiceOrder& service : services) m_services[service.orderId] = service;
}

// Orders of the stylist 58 and the celebrity 59 in every state of their desks, some of them
// the demo user's, so either side can be played from its start.
void OrderBook::seedDesks() {
    // Holds only what differs between the rows. Price, garments, log and comment are worked out
    // below from the stylist, the status and the photo.
    struct Seed {
        const char* orderId;
        int requester;
        int stylist;
        int status;
        int photo;
        const char* date;
        Requirement requirement;
    };
    const Requirement commute{"春", "上班", "简约", "白领", "晴", "20", "想要通勤穿的，干练一点。",
                              "",   ""};
    const Requirement trip{
        "夏", "约会", "甜美", "学生", "晴", "28", "周末出游，想要舒服一点的搭配。", "", ""};
    // Rows should be states the methods can produce. An outfit sent with its photo still awaiting
    // a verdict exists only for stylist 59, since sendBackPhoto moves the orders of other stylists
    // on at once.
    const Seed seeds[] = {
        {"DP201506030003", 57, 58, kPaid, kNoPhoto, "2015-06-03 10:20:00", commute},
        {"DP201506030004", 1001, 58, kPaid, kNoPhoto, "2015-06-03 11:00:00", trip},
        {"DP201506040005", 1004, 58, kAccepted, kNoPhoto, "2015-06-04 09:30:00", commute},
        {"DP201506050006", 57, 58, kOutfitSent, kNoPhoto, "2015-06-05 08:10:00", trip},
        {"DP201506050007", 57, 1001, kAwaitingComment, kPhotoSent, "2015-06-05 09:40:00", trip},
        {"DP201506060008", 1002, 59, kPaid, kNoPhoto, "2015-06-06 14:00:00", trip},
        {"DP201506060009", 1003, 59, kAccepted, kNoPhoto, "2015-06-06 15:30:00", commute},
        {"DP201506070010", 57, 59, kOutfitSent, kPhotoSent, "2015-06-07 10:00:00", trip},
        {"DP201506070011", 1004, 59, kDone, kPhotoSent, "2015-06-07 12:00:00", commute},
        {"DP201506080012", 57, 59, kOutfitSent, kPhotoFailed, "2015-06-08 09:00:00", commute},
    };
    for (const Seed& seed : seeds) {
        StylingOrder order;
        order.orderId = seed.orderId;
        order.requester = seed.requester;
        order.stylist = seed.stylist;
        order.price = stylistPrice(seed.stylist);
        order.status = seed.status;
        order.photo = seed.photo;
        order.createDate = seed.date;
        order.requirement = seed.requirement;
        // Eleven characters keep the space after the date, so "2015-06-03 " plus "16:00:00" forms
        // a full timestamp.
        const std::string day = std::string(seed.date).substr(0, 11);
        order.log = {{kStepPlaced, 0, seed.requester, seed.date},
                     {kStepPaid, 0, seed.requester, seed.date}};
        // The log grows with the state reached. DP201506080012, with its outfit sent and its photo
        // failed, ends up with six entries: placed, paid, accepted, dressed, photo sent, photo
        // failed.
        if (seed.status != kPaid)
            order.log.push_back({kStepAccepted, 0, seed.stylist, day + "16:00:00"});
        if (seed.status != kPaid && seed.status != kAccepted) {
            order.garments = {2001, 2002, 2004};
            order.giftWords = "这种风格很适合你，建议以后就这样穿吧。";
            order.log.push_back({kStepDressed, 0, seed.stylist, day + "18:00:00"});
        }
        // Runs for a failed photo too, because a photo has to be sent before it can fail.
        if (seed.photo != kNoPhoto) {
            order.photoPicture = "outfit-1.jpg";
            order.log.push_back({kStepCertification, kPhotoSent, seed.requester, day + "20:00:00"});
        }
        // Replaces the picture set just above and fills message, the field certify uses for its
        // reason.
        if (seed.photo == kPhotoFailed) {
            order.photoPicture = "outfit-2.jpg";
            order.message = "照片有点模糊，看不清搭配的细节，请重新拍一张。";
            order.log.push_back({kStepCertification, kPhotoFailed, seed.stylist, day + "21:00:00"});
        }
        // Sets the same fields as comment does, including the commented flag.
        if (seed.status == kDone) {
            order.commented = 1;
            order.score = 5;
            order.comment = "很喜欢，谢谢！";
            order.log.push_back({kStepDone, 0, seed.requester, day + "21:00:00"});
        }
        m_placed.push_back(order.orderId);
        m_orders[order.orderId] = order;
    }
}

// Takes no lock itself: the mutex is not recursive, so callers must hold it already. The pointer
// is good only while they do. A deleted order counts as not found although it is still in the map.
OrderBook::StylingOrder* OrderBook::find(const std::string& orderId) {
    const auto found = m_orders.find(orderId);
    return found == m_orders.end() || m_deleted.count(orderId) ? nullptr : &found->second;
}

const OrderBook::StylingOrder* OrderBook::find(const std::string& orderId) const {
    const auto found = m_orders.find(orderId);
    return found == m_orders.end() || m_deleted.count(orderId) ? nullptr : &found->second;
}

// Call with the mutex held, or on an order not yet stored, as submit does.
void OrderBook::addStep(StylingOrder& order, int step, int identity, int actor) {
    order.log.push_back({step, identity, actor, now()});
}

// Builds the id from the date and a running number: on 2015-06-08 with m_nextId at 13 it is
// "DP201506080013". The number does not restart with a new day, and above 9999 it simply gets
// longer. No order exists until submit is called with this id.
std::string OrderBook::reservePayOrder() {
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string date = now().substr(0, 10);
    char id[40];
    // The precisions cut year, month and day out of the text at offsets 0, 5 and 8, so now() has
    // to begin with YYYY-MM-DD.
    std::snprintf(id, sizeof id, "DP%.4s%.2s%.2s%04d", date.c_str(), date.c_str() + 5,
                  date.c_str() + 8, m_nextId++);
    m_reserved.insert(id);
    return id;
}

std::optional<OrderBook::StylingOrder> OrderBook::submit(const std::string& orderId, int requester,
                                                         int stylist,
                                                         const Requirement& requirement) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The erase uses up the reservation, so a second submit with the same id gets nullopt. The map
    // is checked directly rather than through find, which keeps the ids of deleted orders taken.
    if (!m_reserved.erase(orderId) || m_orders.count(orderId)) return std::nullopt;
    StylingOrder order;
    order.orderId = orderId;
    order.requester = requester;
    order.stylist = stylist;
    order.price = stylistPrice(stylist);
    order.requirement = requirement;
    order.createDate = now();
    addStep(order, kStepPlaced, 0, requester);
    // A free order skips kUnpaid and can be accepted immediately. Its log still shows both steps,
    // placed and paid, like that of any other order.
    if (order.price <= 0) {
        order.status = kPaid;
        addStep(order, kStepPaid, 0, requester);
    }
    m_placed.push_back(orderId);
    // Stores a copy once the log is complete. The order returned is a separate copy and does not
    // follow later changes.
    m_orders[orderId] = order;
    return order;
}

// Tries the styling orders first, then the service orders. Only an unpaid order changes, so a
// repeated call returns false and adds no second log entry; a cancelled order cannot be paid
// either.
bool OrderBook::markPaid(const std::string& orderId) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (StylingOrder* order = find(orderId)) {
        if (order->status != kUnpaid) return false;
        order->status = kPaid;
        addStep(*order, kStepPaid, 0, order->requester);
        return true;
    }
    const auto service = m_services.find(orderId);
    if (service == m_services.end() || m_deleted.count(orderId) || service->second.status != 0)
        return false;
    service->second.status = 1;
    return true;
}

// Returns copies in placing order. The lock is released on return, so a caller may loop over the
// result and call markPaid, which locks again.
std::vector<OrderBook::StylingOrder> OrderBook::unpaidStyling() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<StylingOrder> orders;
    for (const std::string& id : m_placed) {
        const StylingOrder* order = find(id);
        if (order && order->status == kUnpaid) orders.push_back(*order);
    }
    return orders;
}

std::vector<OrderBook::ServiceOrder> OrderBook::unpaidServices() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<ServiceOrder> orders;
    // The map yields these in order of their ids, not of their dates.
    for (const auto& [id, service] : m_services)
        if (service.status == 0 && !m_deleted.count(id)) orders.push_back(service);
    return orders;
}

std::optional<OrderBook::StylingOrder> OrderBook::styling(const std::string& orderId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const StylingOrder* order = find(orderId);
    if (!order) return std::nullopt;
    return *order;
}

std::optional<OrderBook::ServiceOrder> OrderBook::service(const std::string& orderId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_services.find(orderId);
    if (found == m_services.end() || m_deleted.count(orderId)) return std::nullopt;
    return found->second;
}

std::vector<OrderBook::StylingOrder> OrderBook::requestedBy(int requester) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<StylingOrder> orders;
    // Walking m_placed backwards gives newest first without sorting.
    for (auto id = m_placed.rbegin(); id != m_placed.rend(); ++id) {
        const StylingOrder* order = find(*id);
        if (order && order->requester == requester) orders.push_back(*order);
    }
    return orders;
}

std::vector<OrderBook::ServiceOrder> OrderBook::servicesOf(int owner) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<ServiceOrder> orders;
    for (const auto& [id, service] : m_services)
        if (service.owner == owner && !m_deleted.count(id)) orders.push_back(service);
    // Service orders have no placing list, so they are sorted here. Comparing the dates as text
    // works because year, month and day come first with fixed widths: "2015-06-05 16:10:00" sorts
    // ahead of "2015-06-05 10:00:00".
    std::sort(orders.begin(), orders.end(), [](const ServiceOrder& a, const ServiceOrder& b) {
        return a.createDate > b.createDate;
    });
    return orders;
}

std::vector<OrderBook::StylingOrder> OrderBook::receivedBy(int stylist) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<StylingOrder> orders;
    for (auto id = m_placed.rbegin(); id != m_placed.rend(); ++id) {
        const StylingOrder* order = find(*id);
        if (order && order->stylist == stylist) orders.push_back(*order);
    }
    return orders;
}

// Ownership is checked before the status, so another user gets NotYours whatever state the order
// is in. Service orders follow the same sequence but keep no log.
OrderBook::Change OrderBook::cancel(const std::string& orderId, int requester) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (StylingOrder* order = find(orderId)) {
        if (order->requester != requester) return Change::NotYours;
        if (order->status != kUnpaid) return Change::NotNow;
        order->status = kCancelled;
        addStep(*order, kStepCancelled, 0, requester);
        return Change::Done;
    }
    const auto service = m_services.find(orderId);
    if (service == m_services.end() || m_deleted.count(orderId)) return Change::Unknown;
    if (service->second.owner != requester) return Change::NotYours;
    if (service->second.status != 0) return Change::NotNow;
    // Any status other than 0 takes the order out of unpaidServices and makes markPaid refuse it.
    service->second.status = kCancelled;
    return Change::Done;
}

// Orders still being worked on cannot be deleted; unpaid ones are cancelled first.
OrderBook::Change OrderBook::remove(const std::string& orderId, int requester) {
    std::lock_guard<std::mutex> lock(m_mutex);
    int status = 0;
    int owner = 0;
    if (const StylingOrder* order = find(orderId)) {
        status = order->status;
        owner = order->requester;
        const bool finished = status == kRejected || status == kDone || status == kCancelled ||
                              status == 5 || status == 9 || status == 12;
        // Applies to the owner only. Anyone else falls through to NotYours below and does not
        // learn the order's state.
        if (owner == requester && !finished) return Change::NotNow;
    } else {
        const auto service = m_services.find(orderId);
        if (service == m_services.end() || m_deleted.count(orderId)) return Change::Unknown;
        owner = service->second.owner;
        if (owner == requester && service->second.status == 0) return Change::NotNow;
    }
    if (owner != requester) return Change::NotYours;
    // Only the id is recorded; the order stays in its map, hidden from lookups and lists.
    m_deleted.insert(orderId);
    return Change::Done;
}

OrderBook::Change OrderBook::accept(const std::string& orderId, int stylist) {
    std::lock_guard<std::mutex> lock(m_mutex);
    StylingOrder* order = find(orderId);
    if (!order) return Change::Unknown;
    if (order->stylist != stylist) return Change::NotYours;
    // Accepting and rejecting both start from kPaid, so whichever comes first settles it and the
    // other gets NotNow.
    if (order->status != kPaid) return Change::NotNow;
    order->status = kAccepted;
    addStep(*order, kStepAccepted, 0, stylist);
    return Change::Done;
}

OrderBook::Change OrderBook::reject(const std::string& orderId, int stylist,
                                    const std::string& reason) {
    std::lock_guard<std::mutex> lock(m_mutex);
    StylingOrder* order = find(orderId);
    if (!order) return Change::Unknown;
    if (order->stylist != stylist) return Change::NotYours;
    if (order->status != kPaid) return Change::NotNow;
    order->status = kRejected;
    order->message = reason;
    addStep(*order, kStepRejected, 0, stylist);
    return Change::Done;
}

OrderBook::Change OrderBook::sendOutfit(const std::string& orderId, int stylist,
                                        const std::vector<int>& garments,
                                        const std::string& giftWords) {
    std::lock_guard<std::mutex> lock(m_mutex);
    StylingOrder* order = find(orderId);
    if (!order) return Change::Unknown;
    if (order->stylist != stylist) return Change::NotYours;
    // An empty outfit is refused with NotNow as well, and the order stays accepted so that the
    // stylist can try again.
    if (order->status != kAccepted || garments.empty()) return Change::NotNow;
    order->status = kOutfitSent;
    // sendBackPhoto refuses an order whose photo is already kPhotoSent, so the outfit starts with
    // none.
    order->photo = kNoPhoto;
    order->garments = garments;
    order->giftWords = giftWords;
    addStep(*order, kStepDressed, 0, stylist);
    return Change::Done;
}

OrderBook::Change OrderBook::certify(const std::string& orderId, int stylist, bool passed,
                                     const std::string& reason) {
    std::lock_guard<std::mutex> lock(m_mutex);
    StylingOrder* order = find(orderId);
    if (!order) return Change::Unknown;
    if (order->stylist != stylist) return Change::NotYours;
    // Requires a photo that awaits a verdict. Once it has failed, a second verdict gets NotNow
    // until a new photo arrives.
    if (order->status != kOutfitSent || order->photo != kPhotoSent) return Change::NotNow;
    if (passed) {
        order->status = kAwaitingComment;
        order->message.clear();
    } else {
        // The status stays kOutfitSent, which is what lets the requester send another photo
        // through sendBackPhoto.
        order->photo = kPhotoFailed;
        order->message = reason;
    }
    addStep(*order, kStepCertification, passed ? kPhotoSent : kPhotoFailed, stylist);
    return Change::Done;
}

// A stylist's order needs no certification: the photo moves it on to the comment.
OrderBook::Change OrderBook::sendBackPhoto(const std::string& orderId, const std::string& picture) {
    std::lock_guard<std::mutex> lock(m_mutex);
    StylingOrder* order = find(orderId);
    if (!order) return Change::Unknown;
    // Accepts a first photo or one that replaces a failed photo, but not a second one while
    // certification is pending.
    if (order->status != kOutfitSent || order->photo == kPhotoSent) return Change::NotNow;
    order->photoPicture = picture;
    order->photo = kPhotoSent;
    // Drops the reason of an earlier failure, which was about the replaced photo.
    order->message.clear();
    addStep(*order, kStepCertification, kPhotoSent, order->requester);
    if (!certifiesPhotos(order->stylist)) order->status = kAwaitingComment;
    return Change::Done;
}

OrderBook::Change OrderBook::comment(const std::string& orderId, const std::string& picture,
                                     float score, const std::string& text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    StylingOrder* order = find(orderId);
    if (!order) return Change::Unknown;
    // Leaving kAwaitingComment closes the order to further comments, so score and text are written
    // once.
    if (order->status != kAwaitingComment || order->commented) return Change::NotNow;
    // Without a new picture the photo sent back earlier stays.
    if (!picture.empty()) order->photoPicture = picture;
    order->score = score;
    order->comment = text;
    order->commented = 1;
    order->status = kDone;
    addStep(*order, kStepDone, 0, order->requester);
    return Change::Done;
}

}  // namespace tv::demo
