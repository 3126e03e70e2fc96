/*
 * Checks that UploadBoundary::choose returns a number whose "--number" line occurs in none of the
 * parts. The table feeds it fixed draws through candidates() so that collisions can be forced, and
 * the second test uses the built-in generator.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "protocol/UploadBoundary.h"

namespace tvtest {
namespace {

// Hands out the given candidates in turn, then repeats the last.
UploadBoundary::Source candidates(std::vector<unsigned> numbers) {
    // The lambda is mutable because it counts its own calls. The list must not be empty, since an
    // element is read on every call.
    return [numbers, next = size_t{0}]() mutable {
        const unsigned number = numbers[std::min(next, numbers.size() - 1)];
        ++next;
        return number;
    };
}

TEST(UploadBoundaryTest, ABoundaryFoundInAPartIsPassedOver) {
    struct Row {
        const char* label;
        std::string json;
        std::string picture;
        std::vector<unsigned> drawn;
        std::string boundary;
    };
    // In the last row 3 is drawn again and again; "--3" and "--4" are both taken, so counting
    // upwards ends at 5. A drawn 100007 is reduced to 7 before use.
    const Row rows[] = {
        {"the first fits", R"({"userId":57})", "\xff\xd8 jpeg", {4711}, "4711"},
        {"the picture holds the first", "{}", "xx\r\n--4711\r\nyy", {4711, 815}, "815"},
        {"the json holds the first", R"({"note":"--4711--"})", "", {4711, 815}, "815"},
        {"a longer line holds it too", "{}", "--47110", {4711, 9}, "9"},
        {"drawn numbers wrap into the range", "{}", "", {100007}, "7"},
        {"a prefix of the line is no collision", "{}", "--471", {4711}, "4711"},
        {"every draw collides: the next free one", "{}", "--3 --4", {3, 3}, "5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(UploadBoundary::choose({"json", row.json, row.picture}, candidates(row.drawn)),
                  row.boundary);
    }
}

TEST(UploadBoundaryTest, BoundariesAreDrawnFromASeededGenerator) {
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const std::string boundary = UploadBoundary::choose({"{}"});
        ASSERT_FALSE(boundary.empty());
        EXPECT_LT(std::stoul(boundary), UploadBoundary::kRange);
        EXPECT_EQ(std::to_string(std::stoul(boundary)), boundary) << "no leading zeros";
        seen.insert(boundary);
    }
    // Twenty draws may repeat by chance, so only more than ten different values are required.
    EXPECT_GT(seen.size(), 10u);
}

}  // namespace
}  // namespace tvtest
