/*
 * Keeps the shops in a map by user id, guarded by one mutex. A shop enters through add() or
 * open(), and save() changes only one that is there. shop() hands out a copy, so a change to it
 * does not reach the book.
 */
#include "tools/demo-server/ShopBook.h"

#include <utility>

namespace tv::demo {

void ShopBook::add(Shop shop) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A shop the user already has is replaced, unlike in open().
    m_shops[shop.userId] = std::move(shop);
}

void ShopBook::open(int userId, const std::string& nickName, const std::string& photo) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A repeated approval must not wipe settings saved since the first.
    if (m_shops.count(userId)) return;
    Shop shop;
    shop.userId = userId;
    shop.nickName = nickName;
    shop.photo = photo;
    m_shops[userId] = std::move(shop);
}

std::optional<ShopBook::Shop> ShopBook::shop(int userId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_shops.find(userId);
    if (found == m_shops.end()) return std::nullopt;
    return found->second;
}

bool ShopBook::save(int userId, const Edit& edit) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_shops.find(userId);
    if (found == m_shops.end()) return false;
    Shop& shop = found->second;
    // The name, photo and counts are not part of an edit and stay as they are.
    shop.slogan = edit.slogan;
    shop.replyHours = edit.replyHours;
    shop.operationHours = edit.operationHours;
    shop.price = edit.price;
    shop.styles = edit.styles;
    shop.formerly = edit.formerly;
    return true;
}

}  // namespace tv::demo
