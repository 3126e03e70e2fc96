#pragma once

#include <rapidjson/document.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tv::demo {

// The shadows (photographers) of each city and the paid-photo orders booked with them. Shared
// by the server's threads.
class ShadowBook {
public:
    using Allocator = rapidjson::Document::AllocatorType;

    enum Status { kUnpaid = 0, kPaid = 1, kFinished = 7, kCancelled = 10 };

    struct Order {
        std::string orderId;
        int userId = 0;
        int shadowId = 0;
        std::string shadowName;
        std::string shadowPhoto;
        int count = 0;
        int cost = 0;  // price of one photo
        std::string weixin;
        std::string createTime;
        int status = kUnpaid;

        int price() const { return count * cost; }
    };

    // The shadows of the answer file ("shadowList", each with its "cityId" and "cost"); only
    // the first call counts.
    void seedOnce(const rapidjson::Value& fixture);

    // Copies of the city's shadows `first` to `first + count - 1`.
    void cityPage(int cityId, size_t first, size_t count, rapidjson::Value& shadows,
                  Allocator& allocator) const;
    bool hasShadow(int shadowId) const;
    // A new unpaid order; nothing when there is no such shadow.
    std::optional<Order> book(int userId, int shadowId, int count, const std::string& weixin,
                              const std::string& createTime);
    std::optional<Order> order(const std::string& orderId) const;
    // The user's orders, newest first.
    std::vector<Order> ordersOf(int userId) const;
    bool cancel(const std::string& orderId);
    bool remove(const std::string& orderId);

private:
    struct Shadow {
        int id = 0;
        int cityId = 0;
        int cost = 0;
        rapidjson::Document entry;
    };

    mutable std::mutex m_mutex;
    bool m_seeded = false;
    std::vector<Shadow> m_shadows;
    std::map<std::string, Order> m_orders;
    int m_nextOrder = 1;
};

}  // namespace tv::demo
