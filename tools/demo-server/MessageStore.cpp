/*
 * Keeps one inbox per user in memory, each a copy of a shared welcome list. seedOnce fills that
 * list from the fixture and must run before a user's first request, because inboxLocked copies the
 * list when it first meets a user and does not refresh the copy later. Paging, reading, deleting
 * and counting all go through inboxLocked under the one mutex.
 */
#include "tools/demo-server/MessageStore.h"

#include <algorithm>

#include "tools/demo-server/JsonText.h"

namespace tv::demo {

void MessageStore::seedOnce(const rapidjson::Value& fixture) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A fixture that is not an object leaves the store unseeded, so a later call may still
    // succeed. An object without a usable list does count as the one seeding.
    if (m_seeded || !fixture.IsObject()) return;
    m_seeded = true;
    // Detail texts are gathered by id first, so each message can look up its own below. For a
    // repeated id the last text wins.
    std::map<int, std::string> details;
    const auto detailList = fixture.FindMember("details");
    if (detailList != fixture.MemberEnd() && detailList->value.IsArray()) {
        for (const rapidjson::Value& entry : detailList->value.GetArray())
            details[JsonText::intMember(entry, "id", 0)] =
                JsonText::stringMember(entry, "sysInfoMsg");
    }
    const auto info = fixture.FindMember("sysInfoList");
    if (info == fixture.MemberEnd() || !info->value.IsObject()) return;
    const auto list = info->value.FindMember("list");
    if (list == info->value.MemberEnd() || !list->value.IsArray()) return;
    for (const rapidjson::Value& entry : list->value.GetArray()) {
        Message message;
        message.id = JsonText::intMember(entry, "id", 0);
        message.createDate = JsonText::stringMember(entry, "createDate");
        message.message = JsonText::stringMember(entry, "message");
        message.type = JsonText::intMember(entry, "type", 0);
        message.status = JsonText::intMember(entry, "status", 0);
        const auto detail = details.find(message.id);
        // A message without a detail entry shows its own short text as the detail.
        message.detail = detail != details.end() ? detail->second : message.message;
        m_welcome.push_back(message);
    }
}

// The caller must already hold m_mutex, which is not recursive, so locking again here would hang.
// It is const because page and unread also create inboxes, hence the mutable map.
std::vector<MessageStore::Message>& MessageStore::inboxLocked(int userId) const {
    const auto found = m_inboxes.find(userId);
    if (found != m_inboxes.end()) return found->second;
    return m_inboxes.emplace(userId, m_welcome).first->second;
}

std::vector<MessageStore::Message> MessageStore::page(int userId, size_t first,
                                                      size_t count) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::vector<Message>& inbox = inboxLocked(userId);
    if (first >= inbox.size()) return {};
    // Cuts the last page short: with 5 messages, first 4 and count 3, the end is 5 and one message
    // is returned.
    const size_t last = std::min(inbox.size(), first + count);
    return std::vector<Message>(inbox.begin() + static_cast<std::ptrdiff_t>(first),
                                inbox.begin() + static_cast<std::ptrdiff_t>(last));
}

std::optional<MessageStore::Message> MessageStore::read(int userId, int id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Message& message : inboxLocked(userId)) {
        if (message.id != id) continue;
        // Marked before the copy is returned, so the caller already sees status 1.
        message.status = 1;
        return message;
    }
    return std::nullopt;
}

bool MessageStore::remove(int userId, const std::vector<int>& ids) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Message>& inbox = inboxLocked(userId);
    const size_t before = inbox.size();
    // Unknown or repeated ids do no harm; only the change in size decides the result.
    std::erase_if(inbox, [&ids](const Message& message) {
        return std::find(ids.begin(), ids.end(), message.id) != ids.end();
    });
    return inbox.size() != before;
}

MessageStore::Counts MessageStore::unread(int userId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    Counts counts;
    for (const Message& message : inboxLocked(userId)) {
        // Messages of types other than 0, 1 and 2 are in no count, even when unread.
        if (message.status != 0) continue;
        if (message.type == 0) ++counts.system;
        if (message.type == 1) ++counts.orders;
        if (message.type == 2) ++counts.account;
    }
    return counts;
}

}  // namespace tv::demo
