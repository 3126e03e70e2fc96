#pragma once

#include <rapidjson/document.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tv::demo {

// The outfit diaries the server keeps, by owner, newest first: the answer file's diaries to
// begin with, then what is published and deleted. Shared by the server's threads.
class DiaryBook {
public:
    using Allocator = rapidjson::Document::AllocatorType;

    // Takes the owners and diaries of the diary answer file (its own "userInfo" and "wearDiary"
    // and those of "otherOwners"); only the first call counts.
    void seedOnce(const rapidjson::Value& fixture);

    bool hasOwner(int ownerId) const;
    // The owner's block ("id", "name", "nick_name", "photo", "userType", "sex"), added when the
    // owner has none yet.
    void ensureOwner(int ownerId, const rapidjson::Value& block);
    // A copy of the owner's block; false when the book has none.
    bool owner(int ownerId, rapidjson::Value& block, Allocator& allocator) const;
    // Copies of the owner block (or nothing) and of the owner's diaries `first` to
    // `first + count - 1`.
    void page(int ownerId, size_t first, size_t count, rapidjson::Value& owners,
              rapidjson::Value& diaries, Allocator& allocator) const;
    // A copy of the diary, or false when there is none of that id.
    bool find(const std::string& orderId, rapidjson::Value& diary, Allocator& allocator) const;
    bool remove(const std::string& orderId);
    // The author of a diary, or nothing when there is no such diary.
    std::optional<int> ownerOf(const std::string& orderId) const;
    // Adds the diary first in its owner's list under a new order id, which it returns.
    std::string publish(int ownerId, const rapidjson::Value& diary);
    // The flowers a diary started with, or nothing when there is no such diary.
    std::optional<int> followers(const std::string& orderId) const;

private:
    struct Entry {
        int ownerId = 0;
        std::string orderId;
        rapidjson::Document diary;
    };
    struct Owner {
        int id = 0;
        rapidjson::Document block;
    };

    void addOwnerLocked(const rapidjson::Value& block);
    void addDiariesLocked(int ownerId, const rapidjson::Value& diaries);

    mutable std::mutex m_mutex;
    bool m_seeded = false;
    std::vector<Owner> m_owners;
    std::vector<Entry> m_diaries;
    int m_nextId = 1;
};

}  // namespace tv::demo
