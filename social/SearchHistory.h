#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The ten most recent search hits, newest first, kept in the key-value store under
// "searchhistorylist" as one value of ten 44-byte records: a 4-byte little-endian kind (1, 2 or
// 3; 0 in an empty record) and a 40-byte name of UTF-8 text ending with a zero byte.
class SearchHistory {
public:
    static constexpr const char* kStoreKey = "searchhistorylist";
    static constexpr size_t kEntries = 10;
    static constexpr size_t kKindBytes = 4;
    static constexpr size_t kNameBytes = 40;
    static constexpr size_t kRecordBytes = kKindBytes + kNameBytes;
    static constexpr size_t kBytes = kEntries * kRecordBytes;
    // The name field always keeps room for its zero byte.
    static constexpr size_t kMaxNameBytes = kNameBytes - 1;

    struct Entry {
        int type = 0;
        std::string name;
        bool operator==(const Entry&) const = default;
    };

    // Ten empty entries.
    SearchHistory() = default;

    // The records of a stored value; nothing unless it is exactly 440 bytes long.
    static std::optional<SearchHistory> fromBytes(std::span<const unsigned char> bytes);
    std::vector<unsigned char> toBytes() const;

    // The stored history, or nothing when no value of exactly 440 bytes is stored.
    static std::optional<SearchHistory> load();
    bool save() const;
    // Writes 440 zero bytes.
    static bool saveEmpty();

    // Moves the hit to the front: an entry of the same name (whatever its kind) gives way to it;
    // without one the oldest entry drops out.
    void add(int type, const std::string& name);
    void clear();

    const std::array<Entry, kEntries>& entries() const { return m_entries; }

    // The text up to its first zero byte, in whole characters, at most 39 bytes, ending before
    // any broken character.
    static std::string fitName(const std::string& name);

private:
    static Entry readRecord(std::span<const unsigned char> record);
    static void writeRecord(const Entry& entry, unsigned char* record);

    std::array<Entry, kEntries> m_entries;
};
