/*
 * Keeps the shops' sub-accounts in one map keyed by subId, behind one mutex. add() puts a record
 * in, activate() turns on one that waited for its order, and the queries hand out copies, so a
 * caller never holds a reference into the map.
 */
#include "tools/demo-server/StaffBook.h"

#include <utility>

namespace tv::demo {

void StaffBook::add(Staff staff) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A record already held under this subId is replaced whole, its rights and active flag
    // included.
    m_staff[staff.subId] = std::move(staff);
}

std::string StaffBook::nextOrderId() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return "ZH20150602" + std::to_string(1001 + m_ordersMade++);
}

std::optional<StaffBook::Staff> StaffBook::byOrder(const std::string& orderId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Staff that need no purchase order carry an empty orderId, so an empty search would match the
    // first of them.
    if (orderId.empty()) return std::nullopt;
    for (const auto& [id, staff] : m_staff)
        if (staff.orderId == orderId) return staff;
    return std::nullopt;
}

std::optional<StaffBook::Staff> StaffBook::staff(int subId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_staff.find(subId);
    if (found == m_staff.end()) return std::nullopt;
    return found->second;
}

void StaffBook::activate(int subId) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_staff.find(subId);
    if (found != m_staff.end()) found->second.active = true;
}

// The map runs by subId, so the oldest come first as long as ids are handed out in rising order.
std::vector<StaffBook::Staff> StaffBook::list(int mainAccount) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Staff> shop;
    for (const auto& [id, staff] : m_staff)
        if (staff.mainAccount == mainAccount && staff.active) shop.push_back(staff);
    return shop;
}

std::vector<StaffBook::Staff> StaffBook::waiting(int mainAccount) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Staff> shop;
    for (const auto& [id, staff] : m_staff)
        if (staff.mainAccount == mainAccount && !staff.active) shop.push_back(staff);
    return shop;
}

bool StaffBook::setRights(int mainAccount, int subId, std::vector<int> rights) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_staff.find(subId);
    // An unknown id and another shop's sub-account give the same false, and nothing changes.
    if (found == m_staff.end() || found->second.mainAccount != mainAccount) return false;
    found->second.rights = std::move(rights);
    return true;
}

bool StaffBook::remove(int mainAccount, int subId) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_staff.find(subId);
    if (found == m_staff.end() || found->second.mainAccount != mainAccount) return false;
    m_staff.erase(found);
    return true;
}

std::optional<std::vector<int>> StaffBook::loginRights(int subId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_staff.find(subId);
    // Nothing differs from an empty list, which is an active sub-account without rights.
    if (found == m_staff.end() || !found->second.active) return std::nullopt;
    return found->second.rights;
}

}  // namespace tv::demo
