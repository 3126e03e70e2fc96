/*
 * Stores celebrity profiles by user id behind one mutex. Profiles enter through add, and the
 * setters change only existing ones, returning false for an unknown user instead of creating an
 * entry.
 */
#include "tools/demo-server/CelebrityBook.h"

#include <utility>

namespace tv::demo {

void CelebrityBook::add(Celebrity celebrity) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The key is read before the assignment moves the contents out. A profile already held for
    // this user is replaced whole.
    m_celebrities[celebrity.userId] = std::move(celebrity);
}

std::optional<CelebrityBook::Celebrity> CelebrityBook::celebrity(int userId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_celebrities.find(userId);
    if (found == m_celebrities.end()) return std::nullopt;
    // Returns a copy, so the caller can go on reading it after the lock is released; changing the
    // copy does not change the book.
    return found->second;
}

bool CelebrityBook::save(int userId, int replyHours, int operationHours, int price,
                         const std::string& slogan) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_celebrities.find(userId);
    if (found == m_celebrities.end()) return false;
    Celebrity& celebrity = found->second;
    celebrity.replyHours = replyHours;
    celebrity.operationHours = operationHours;
    celebrity.price = price;
    celebrity.slogan = slogan;
    return true;
}

bool CelebrityBook::setPhoto(int userId, const std::string& address) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_celebrities.find(userId);
    if (found == m_celebrities.end()) return false;
    found->second.photo = address;
    return true;
}

bool CelebrityBook::setShow(int userId, int place, const std::string& address) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_celebrities.find(userId);
    // The place is checked before it indexes the fixed array: 5 is the last one accepted, and 6 or
    // -1 changes nothing.
    if (found == m_celebrities.end() || place < 0 || place >= kShowPlaces) return false;
    found->second.shows[static_cast<size_t>(place)] = address;
    return true;
}

}  // namespace tv::demo
