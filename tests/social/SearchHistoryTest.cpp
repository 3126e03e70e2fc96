#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "social/SearchHistory.h"

namespace {

using Entry = SearchHistory::Entry;

std::vector<std::string> names(const SearchHistory& history) {
    std::vector<std::string> shown;
    for (const Entry& entry : history.entries())
        if (entry.type != 0) shown.push_back(entry.name);
    return shown;
}

TEST(SearchHistoryTest, HitsMoveToTheFrontAndTheOldestDropsOut) {
    SearchHistory history;
    for (int i = 1; i <= 10; ++i) history.add(i % 3 + 1, "p" + std::to_string(i));
    EXPECT_EQ(names(history), (std::vector<std::string>{"p10", "p9", "p8", "p7", "p6", "p5", "p4",
                                                        "p3", "p2", "p1"}));
    history.add(1, "p4");  // found in the middle: it moves up, nothing drops
    history.add(1, "p4");  // already first: it stays first
    EXPECT_EQ(names(history), (std::vector<std::string>{"p4", "p10", "p9", "p8", "p7", "p6", "p5",
                                                        "p3", "p2", "p1"}));
    history.add(2, "p11");  // an eleventh name: the oldest goes
    EXPECT_EQ(names(history), (std::vector<std::string>{"p11", "p4", "p10", "p9", "p8", "p7", "p6",
                                                        "p5", "p3", "p2"}));
    history.add(2, "p2");  // the oldest entry itself moves up
    EXPECT_EQ(names(history).front(), "p2");
    EXPECT_EQ(names(history).size(), 10u);
    // One name is one entry, whatever its kind; the later kind wins.
    history.add(3, "p4");
    EXPECT_EQ(history.entries()[0], (Entry{3, "p4"}));
    EXPECT_EQ(names(history).size(), 10u);
}

TEST(SearchHistoryTest, RecordsAreFortyFourBytesOfKindAndZeroEndedName) {
    SearchHistory history;
    history.add(2, "苏苏");
    history.add(258, "ab");
    const std::vector<unsigned char> bytes = history.toBytes();
    ASSERT_EQ(bytes.size(), 440u);
    // Newest first: kind 258 little-endian, then the name and its zero byte.
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 7),
              (std::vector<unsigned char>{2, 1, 0, 0, 'a', 'b', 0}));
    EXPECT_EQ(bytes[44], 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[48])), "苏苏");
    EXPECT_TRUE(
        std::all_of(bytes.begin() + 88, bytes.end(), [](unsigned char b) { return b == 0; }));

    const auto back = SearchHistory::fromBytes(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->entries(), history.entries());
}

TEST(SearchHistoryTest, OnlyAValueOfExactly440BytesIsAHistory) {
    for (size_t size : {0u, 439u, 441u, 880u})
        EXPECT_FALSE(SearchHistory::fromBytes(std::vector<unsigned char>(size, 0))) << size;
    const auto empty = SearchHistory::fromBytes(std::vector<unsigned char>(440, 0));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(names(*empty).empty());
}

// A stored record whose name fills its 40 bytes without a zero byte is read no further than its
// own end, and a character cut off there is dropped.
TEST(SearchHistoryTest, ANameIsNeverReadPastItsRecord) {
    std::vector<unsigned char> bytes(440, 0);
    bytes[0] = 1;
    const std::string twelve = "一二三四五六七八九十百千";  // 36 bytes
    std::copy(twelve.begin(), twelve.end(), bytes.begin() + 4);
    const std::string cut = "万";  // 3 bytes, of which the record holds 2 and then 2 'x'
    bytes[40] = static_cast<unsigned char>(cut[0]);
    bytes[41] = static_cast<unsigned char>(cut[1]);
    bytes[42] = 'x';
    bytes[43] = 'x';
    bytes[44] = 3;  // the next record's kind: not part of the name
    const auto history = SearchHistory::fromBytes(bytes);
    ASSERT_TRUE(history);
    EXPECT_EQ(history->entries()[0].name, twelve) << "the broken character and what follows go";
    EXPECT_LE(history->entries()[0].name.size(), SearchHistory::kMaxNameBytes);
    EXPECT_EQ(history->entries()[1].type, 3);
}

TEST(SearchHistoryTest, LongNamesAreCutOnCharacterBoundaries) {
    struct Row {
        std::string name;
        std::string kept;
    };
    const std::string thirteen = "一二三四五六七八九十百千万";  // 39 bytes
    const Row rows[] = {
        {thirteen, thirteen},
        {thirteen + "亿", thirteen},
        {std::string(38, 'a') + "亿", std::string(38, 'a')},
        {std::string(50, 'b'), std::string(39, 'b')},
        {std::string("ab\0cd", 5), "ab"},
        {"", ""},
    };
    for (const Row& row : rows) {
        SearchHistory history;
        history.add(1, row.name);
        const auto back = SearchHistory::fromBytes(history.toBytes());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->entries()[0].name, row.kept) << row.name;
        EXPECT_EQ(history.entries()[0].name, row.kept) << row.name;
    }
}

}  // namespace
