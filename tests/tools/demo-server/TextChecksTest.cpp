/*
 * Checks helpers that judge text by its content: reading id lists, counting characters, testing
 * for digits within a length range and recognising pictures. The three tests share nothing and may
 * run in any order. Their inputs sit mostly at borders, with an accepted value beside a refused
 * one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tools/demo-server/TextChecks.h"

namespace demotest {
namespace {

using tv::demo::TextChecks;

TEST(TextChecks, ReadsIdListsAndRefusesAnyPieceThatIsNoPositiveId) {
    struct Row {
        const char* text;
        std::optional<std::vector<int>> ids;
    };
    // Empty text is a valid list of no ids and so differs from nullopt; 2147483647 is the largest
    // 32-bit int, and one more is refused instead of wrapping.
    const Row rows[] = {
        {"", std::vector<int>{}},
        {"12,7,30", std::vector<int>{12, 7, 30}},
        {"2147483647", std::vector<int>{2147483647}},
        {"2147483648", std::nullopt},
        {"12,", std::nullopt},
        {",12", std::nullopt},
        {"1,,2", std::nullopt},
        {"0", std::nullopt},
        {"-3", std::nullopt},
        {"+3", std::nullopt},
        {"3 ", std::nullopt},
        {"3a", std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(row.ids, TextChecks::ids(row.text)) << row.text;
}

TEST(TextChecks, CountsCharactersAndDigits) {
    EXPECT_EQ(0u, TextChecks::characters(""));
    EXPECT_EQ(5u, TextChecks::characters("ab衣服c"));
    EXPECT_TRUE(TextChecks::isDigits("123456", 6, 6));
    EXPECT_TRUE(TextChecks::isDigits("123456789012345", 15, 19));
    EXPECT_FALSE(TextChecks::isDigits("12345", 6, 6));
    EXPECT_FALSE(TextChecks::isDigits("12345a", 6, 6));
    EXPECT_FALSE(TextChecks::isDigits("１２３４５６", 6, 18));
    EXPECT_TRUE(TextChecks::isDigits("", 0, 3));
}

TEST(TextChecks, KnowsPicturesByTheirFirstBytes) {
    // The explicit length 10 keeps the two trailing NULs, at which a plain C string would end; the
    // cut to 7 below loses the last of the signature's 8 bytes.
    const std::string png("\x89PNG\r\n\x1a\n\0\0", 10);
    EXPECT_TRUE(TextChecks::isPicture(png));
    EXPECT_TRUE(TextChecks::isPicture("\xFF\xD8\xFF\xE0"));
    EXPECT_FALSE(TextChecks::isPicture(png.substr(0, 7)));
    EXPECT_FALSE(TextChecks::isPicture("\xFF\xD8"));
    EXPECT_FALSE(TextChecks::isPicture("GIF89a"));
    EXPECT_FALSE(TextChecks::isPicture(""));
}

}  // namespace
}  // namespace demotest
