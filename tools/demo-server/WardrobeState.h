#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tv::demo {

// What the server remembers of the wardrobes: each user's garments (seeded from the fixtures the
// first time the user's wardrobe is read) with the names of their pictures, and the batch
// cut-out orders with their state. Shared by the server's threads.
class WardrobeState {
public:
    struct Garment {
        int apparelId = 0;
        std::string picture;  // the name served under /images/
        int type = 0;         // category code, 0 unclassified
        int prior = 0;
        int isShow = 1;
        int dispose = 0;
        int style = 0;
        int pattern = 0;
        std::string season;
        int loveDegree = 0;
        std::string priceInterval;
    };
    struct Tags {
        int type = 0;
        int style = 0;
        int pattern = 0;
        std::string season;
        int loveDegree = 0;
        std::string priceInterval;
    };
    // Batch cut-out orders: unpaid until cancelled (whether one is paid is the payment ledger's);
    // a cancelled one can only be deleted.
    enum OrderStatus { kUnpaid = 0, kPaid = 1, kFinished = 7, kCancelled = 10 };
    struct BatchOrder {
        std::string orderId;
        int userId = 0;
        std::vector<int> garments;
        int status = kUnpaid;
        std::string createTime;
        int unitPrice = 0;
        int price() const { return unitPrice * static_cast<int>(garments.size()); }
    };

    using Seed = std::function<std::vector<Garment>()>;

    // The user's garments, in the order they were added; `seed` gives the first ones the first
    // time the user is seen.
    std::vector<Garment> garments(int userId, const Seed& seed);
    // A new garment of the category whose picture is served as `picture`; its id.
    int addGarment(int userId, const Seed& seed, int type, const std::string& picture);
    // How many of the ids were the user's and are gone now.
    int removeGarments(int userId, const Seed& seed, const std::vector<int>& apparelIds);
    // False when the user has no such garment.
    bool setTags(int userId, const Seed& seed, int apparelId, const Tags& tags);
    // The garment's picture becomes the one served as `picture`.
    bool replacePicture(int userId, const Seed& seed, int apparelId, const std::string& picture);
    std::optional<Garment> garment(int userId, const Seed& seed, int apparelId);

    BatchOrder createBatchOrder(int userId, const std::vector<int>& apparelIds, int unitPrice,
                                const std::string& createTime);
    std::optional<BatchOrder> batchOrder(const std::string& orderId) const;
    // False when there is no such order or it was cancelled already.
    bool cancelBatchOrder(const std::string& orderId);
    bool deleteBatchOrder(const std::string& orderId);

private:
    std::vector<Garment>& wardrobeOf(int userId, const Seed& seed);
    Garment* find(int userId, const Seed& seed, int apparelId);

    mutable std::mutex m_mutex;
    std::map<int, std::vector<Garment>> m_wardrobes;
    std::map<std::string, BatchOrder> m_orders;
    int m_nextGarment = 3001;
    int m_nextOrder = 1;
};

}  // namespace tv::demo
