/*
 * Keeps the photographers in a list and the orders in a map, both in memory behind one mutex.
 * Seeding fills the list once; booking finds a photographer there, copies the name, picture and
 * price into a new order and files it under a generated id. Readers get copies, so nothing handed
 * out points into the guarded containers. The lock lasts for one method, so a caller that looks an
 * order up and then cancels it takes two separate steps.
 */
#include "tools/demo-server/ShadowBook.h"

#include <algorithm>
#include <cstdio>

#include "tools/demo-server/JsonText.h"

namespace tv::demo {

void ShadowBook::seedOnce(const rapidjson::Value& fixture) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A fixture that is not an object leaves the flag unset, so a later call can still seed. An
    // object without a usable "shadowList" does set it, and the book then stays empty.
    if (m_seeded || !fixture.IsObject()) return;
    m_seeded = true;
    const auto list = fixture.FindMember("shadowList");
    if (list == fixture.MemberEnd() || !list->value.IsArray()) return;
    for (const rapidjson::Value& entry : list->value.GetArray()) {
        Shadow shadow;
        shadow.id = JsonText::intMember(entry, "id", 0);
        shadow.cityId = JsonText::intMember(entry, "cityId", 0);
        shadow.cost = JsonText::intMember(entry, "cost", 0);
        // The copy lives in the entry's own allocator, so it outlasts the fixture document.
        shadow.entry.CopyFrom(entry, shadow.entry.GetAllocator());
        m_shadows.push_back(std::move(shadow));
    }
}

void ShadowBook::cityPage(int cityId, size_t first, size_t count, rapidjson::Value& shadows,
                          Allocator& allocator) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    shadows.SetArray();
    size_t index = 0;
    for (const Shadow& shadow : m_shadows) {
        if (shadow.cityId != cityId) continue;
        // The index counts this city's shadows only: first 2 and count 3 copy its indexes 2, 3 and
        // 4.
        if (index >= first && index < first + count)
            shadows.PushBack(rapidjson::Value(shadow.entry, allocator), allocator);
        ++index;
    }
}

bool ShadowBook::hasShadow(int shadowId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Shadow& shadow : m_shadows)
        if (shadow.id == shadowId) return true;
    return false;
}

std::optional<ShadowBook::Order> ShadowBook::book(int userId, int shadowId, int count,
                                                  const std::string& weixin,
                                                  const std::string& createTime) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Shadow& shadow : m_shadows) {
        if (shadow.id != shadowId) continue;
        char id[32];
        // The first id is YZ90000001. The zero padding makes the map's text order match the
        // booking order, which ordersOf() relies on.
        std::snprintf(id, sizeof id, "YZ9%07d", m_nextOrder++);
        Order order;
        order.orderId = id;
        order.userId = userId;
        order.shadowId = shadowId;
        order.shadowName = JsonText::stringMember(shadow.entry, "name");
        order.shadowPhoto = JsonText::stringMember(shadow.entry, "imageid");
        order.count = count;
        order.cost = shadow.cost;
        order.weixin = weixin;
        order.createTime = createTime;
        m_orders[order.orderId] = order;
        return order;
    }
    return std::nullopt;
}

std::optional<ShadowBook::Order> ShadowBook::order(const std::string& orderId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_orders.find(orderId);
    if (found == m_orders.end()) return std::nullopt;
    return found->second;
}

std::vector<ShadowBook::Order> ShadowBook::ordersOf(int userId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Order> orders;
    for (const auto& [id, order] : m_orders)
        if (order.userId == userId) orders.push_back(order);
    // Order ids count up, so the later booking has the greater id.
    std::reverse(orders.begin(), orders.end());
    return orders;
}

bool ShadowBook::cancel(const std::string& orderId) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_orders.find(orderId);
    // A payment is not recorded in this status, so callers ask the ledger before they cancel.
    if (found == m_orders.end() || found->second.status != kUnpaid) return false;
    found->second.status = kCancelled;
    return true;
}

bool ShadowBook::remove(const std::string& orderId) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_orders.erase(orderId) > 0;
}

}  // namespace tv::demo
