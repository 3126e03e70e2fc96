/*
 * Turns the search history into a fixed-size block of bytes and back, and keeps its entries in
 * order of use. Names pass through fitName on adding, reading and writing, so they fit their field
 * and compare equal in their cut form. Changes stay in memory until save() is called.
 */
#include "social/SearchHistory.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/engine/KeyValueStore.h"

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so the top two bits decide.
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The bytes a character takes, by its lead byte; 1 for a byte that leads nothing.
size_t sequenceLength(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

}  // namespace

// Whole characters only: the text ends before the first one that is broken (a lead byte without
// its continuation bytes, or a stray continuation byte) or that would pass 39 bytes.
std::string SearchHistory::fitName(const std::string& name) {
    // Without a zero byte find gives npos, and substr then keeps the whole text.
    const std::string text = name.substr(0, name.find('\0'));
    size_t kept = 0;
    while (kept < text.size()) {
        const auto lead = static_cast<unsigned char>(text[kept]);
        const size_t length = sequenceLength(lead);
        const bool stray = isContinuation(lead) || lead >= 0xF8;
        // The limit is tested before the character is taken: 13 three-byte characters fill 39
        // bytes and a 14th is dropped, while 38 letters followed by a three-byte character stop at
        // 38.
        if (stray || kept + length > text.size() || kept + length > kMaxNameBytes) break;
        bool whole = true;
        for (size_t i = 1; i < length; ++i)
            whole = whole && isContinuation(static_cast<unsigned char>(text[kept + i]));
        if (!whole) break;
        kept += length;
    }
    return text.substr(0, kept);
}

std::optional<SearchHistory> SearchHistory::fromBytes(std::span<const unsigned char> bytes) {
    // The exact size is required first, so that each subspan below stays inside the value.
    if (bytes.size() != kBytes) return std::nullopt;
    SearchHistory history;
    for (size_t i = 0; i < kEntries; ++i)
        history.m_entries[i] = readRecord(bytes.subspan(i * kRecordBytes, kRecordBytes));
    return history;
}

SearchHistory::Entry SearchHistory::readRecord(std::span<const unsigned char> record) {
    Entry entry;
    uint32_t kind = 0;
    // The lowest byte comes first whatever the machine's byte order: 2, 0, 0, 0 gives kind 2.
    for (size_t i = 0; i < kKindBytes; ++i) kind |= static_cast<uint32_t>(record[i]) << (8 * i);
    entry.type = static_cast<int32_t>(kind);
    const std::span<const unsigned char> name = record.subspan(kKindBytes, kNameBytes);
    // A field without a zero byte is read to its full 40 bytes, and fitName then cuts it to at
    // most 39.
    const auto end = std::find(name.begin(), name.end(), 0);
    entry.name = fitName(std::string(name.begin(), end));
    return entry;
}

std::vector<unsigned char> SearchHistory::toBytes() const {
    // The zero fill also supplies the end of each name and the padding, since writeRecord copies
    // just the text.
    std::vector<unsigned char> bytes(kBytes, 0);
    for (size_t i = 0; i < kEntries; ++i)
        writeRecord(m_entries[i], bytes.data() + i * kRecordBytes);
    return bytes;
}

void SearchHistory::writeRecord(const Entry& entry, unsigned char* record) {
    const auto kind = static_cast<uint32_t>(entry.type);
    for (size_t i = 0; i < kKindBytes; ++i) record[i] = static_cast<unsigned char>(kind >> (8 * i));
    const std::string name = fitName(entry.name);
    std::memcpy(record + kKindBytes, name.data(), name.size());
}

std::optional<SearchHistory> SearchHistory::load() {
    const std::vector<unsigned char> bytes = tv::KeyValueStore::getInstance()->getData(kStoreKey);
    return fromBytes(bytes);
}

bool SearchHistory::save() const {
    return tv::KeyValueStore::getInstance()->setData(kStoreKey, toBytes());
}

// Leaves a value of full length in the store, so a later load gives ten empty entries rather than
// nothing.
bool SearchHistory::saveEmpty() {
    return tv::KeyValueStore::getInstance()->setData(kStoreKey,
                                                     std::vector<unsigned char>(kBytes, 0));
}

void SearchHistory::add(int type, const std::string& name) {
    // The name is cut before the comparison; an overlong name would otherwise miss its own stored
    // entry.
    const Entry added{type, fitName(name)};
    // The oldest entry gives way when the name is not there yet.
    size_t freed = kEntries - 1;
    for (size_t i = 0; i < kEntries - 1; ++i) {
        if (m_entries[i].name == added.name) {
            freed = i;
            break;
        }
    }
    // Shifts from the back so that nothing is overwritten before it is copied. With A, B, C and C
    // added again, freed is 2 and the result is C, A, B; entries behind the freed place stay put.
    for (size_t i = freed; i > 0; --i) m_entries[i] = m_entries[i - 1];
    m_entries[0] = added;
}

void SearchHistory::clear() { m_entries = {}; }
