#pragma once

#include <rapidjson/document.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tv::demo {

// Every user's messages, newest first, with their read state: each user starts with the
// messages of the answer file and reads and deletes his own. Shared by the server's threads.
class MessageStore {
public:
    using Allocator = rapidjson::Document::AllocatorType;

    struct Message {
        int id = 0;
        std::string createDate;
        std::string message;
        std::string detail;
        int type = 0;    // 0 a system message
        int status = 0;  // 0 unread
    };
    // Unread messages by kind, as the my page counts them.
    struct Counts {
        int orders = 0;   // type 1
        int account = 0;  // type 2
        int system = 0;   // type 0
    };

    // The messages of the answer file ("sysInfoList"/"list", with the detail texts of
    // "details"); only the first call counts.
    void seedOnce(const rapidjson::Value& fixture);

    std::vector<Message> page(int userId, size_t first, size_t count) const;
    // The message, marked read; nothing when the user has no message of that id.
    std::optional<Message> read(int userId, int id);
    // Deletes those of the ids the user has; false (nothing deleted) when he has none of them.
    bool remove(int userId, const std::vector<int>& ids);
    Counts unread(int userId) const;

private:
    // A user's messages, made from the answer file's the first time he asks.
    std::vector<Message>& inboxLocked(int userId) const;

    mutable std::mutex m_mutex;
    bool m_seeded = false;
    std::vector<Message> m_welcome;
    mutable std::map<int, std::vector<Message>> m_inboxes;
};

}  // namespace tv::demo
