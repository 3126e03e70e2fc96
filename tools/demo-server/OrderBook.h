#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tv::demo {

// The styling orders between the demo accounts, and the service orders of the demo user: what
// a requester asked for, what it costs, where it stands and what both sides added to it. Shared
// by the server's threads.
//
// The account's money meets it through OrderPayments: its unpaid orders are orders of the
// payment ledger, and what the ledger was paid for is marked paid here.
class OrderBook {
public:
    // Styling order statuses, as both sides' screens read them.
    enum Status {
        kUnpaid = 0,
        kPaid = 1,
        kAccepted = 2,
        kOutfitSent = 3,  // the requester sends back a photo, a celebrity certifies it
        kRejected = 4,
        kAwaitingComment = 6,
        kDone = 7,
        kCancelled = 10,
    };
    // Certification of the photo sent back ("identification").
    enum Photo { kNoPhoto = 0, kPhotoSent = 1, kPhotoFailed = 2 };
    // Steps of the order's log ("dynamic").
    enum Step {
        kStepPlaced = 0,
        kStepPaid = 1,
        kStepAccepted = 2,
        kStepCertification = 3,
        kStepRejected = 4,
        kStepDressed = 6,
        kStepDone = 7,
        kStepCancelled = 10,
    };

    struct LogEntry {
        int step = 0;
        int identity = 0;
        int actor = 0;  // user id of whoever made the step
        std::string date;
    };

    struct Requirement {
        std::string season, occasion, style, identity, weather, temperature, demand;
        std::string hidden;     // garment ids the stylist must not see, joined by ","
        std::string preferred;  // the preferred garment's id
    };

    struct StylingOrder {
        std::string orderId;
        int requester = 0;
        int stylist = 0;
        double price = 0;
        int status = kUnpaid;
        int photo = kNoPhoto;
        int commented = 0;
        std::string createDate;
        Requirement requirement;
        std::vector<int> garments;  // chosen by the stylist, in choice order
        std::string giftWords;
        std::string message;       // the reason of a rejection or of a failed certification
        std::string photoPicture;  // picture name of the photo sent back
        float score = 0;
        std::string comment;
        std::vector<LogEntry> log;
    };

    struct ServiceOrder {
        std::string orderId;
        int owner = 0;
        int type = 0;  // 4 sub-account, 7 batch cut-out, 8 paid photo, 10 wardrobe decoration
        int status = 0;
        double price = 0;
        std::string createDate;
        std::string detail;  // package, mobile number, ... as the kind has it
        std::string validity;
    };

    enum class Change { Done, Unknown, NotYours, NotNow };

    OrderBook();

    // A new id for the order that the next submission registers.
    std::string reservePayOrder();
    // Registers the requirement under a reserved id; a free order counts as paid at once.
    // Null when the id was not reserved or is used already.
    std::optional<StylingOrder> submit(const std::string& orderId, int requester, int stylist,
                                       const Requirement& requirement);

    // The payment of an order went through (styling or service order). False for unknown or
    // already paid orders.
    bool markPaid(const std::string& orderId);
    // The orders that wait for their payment.
    std::vector<StylingOrder> unpaidStyling() const;
    std::vector<ServiceOrder> unpaidServices() const;

    std::optional<StylingOrder> styling(const std::string& orderId) const;
    std::optional<ServiceOrder> service(const std::string& orderId) const;
    // Not deleted, newest first.
    std::vector<StylingOrder> requestedBy(int requester) const;
    std::vector<ServiceOrder> servicesOf(int owner) const;
    std::vector<StylingOrder> receivedBy(int stylist) const;

    // The requester's own changes: cancel (unpaid orders only) and delete.
    Change cancel(const std::string& orderId, int requester);
    Change remove(const std::string& orderId, int requester);
    // The stylist's answers.
    Change accept(const std::string& orderId, int stylist);
    Change reject(const std::string& orderId, int stylist, const std::string& reason);
    Change sendOutfit(const std::string& orderId, int stylist, const std::vector<int>& garments,
                      const std::string& giftWords);
    Change certify(const std::string& orderId, int stylist, bool passed, const std::string& reason);
    // The requester's photo (and, with a comment, the stars and words).
    Change sendBackPhoto(const std::string& orderId, const std::string& picture);
    Change comment(const std::string& orderId, const std::string& picture, float score,
                   const std::string& text);

    static double stylistPrice(int stylist);
    static bool certifiesPhotos(int stylist);
    static std::string nickName(int userId);
    static std::string avatar(int userId);

private:
    std::string now() const;
    void seed();
    void seedDesks();
    StylingOrder* find(const std::string& orderId);
    const StylingOrder* find(const std::string& orderId) const;
    void addStep(StylingOrder& order, int step, int identity, int actor);

    mutable std::mutex m_mutex;
    std::map<std::string, StylingOrder> m_orders;
    std::vector<std::string> m_placed;  // ids in the order they were placed
    std::set<std::string> m_reserved;
    std::map<std::string, ServiceOrder> m_services;
    std::set<std::string> m_deleted;
    int m_nextId = 1;
};

}  // namespace tv::demo
