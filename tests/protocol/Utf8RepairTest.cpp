#include <gtest/gtest.h>

#include <string>

#include "protocol/Utf8Repair.h"

namespace tvtest {
namespace {

constexpr const char* kFffd = "\xEF\xBF\xBD";

struct Row {
    const char* label;
    std::string text;
    std::string repaired;  // equal to text when the text is clean
};

TEST(Utf8RepairTest, ReplacesEachBadSequenceAndLoneSurrogateEscapeAndKeepsTheRest) {
    const std::string r = kFffd;
    // A sequence that is merely cut short gives one replacement: f0 9f 98 becomes a single U+FFFD.
    // Bytes that can never begin a valid sequence together are replaced one by one, so ed a0 80
    // gives three.
    const Row rows[] = {
        {"ascii with escapes", R"({"a":"x\"\\\/\n"})", R"({"a":"x\"\\\/\n"})"},
        {"two, three and four bytes", "é小😀", "é小😀"},
        {"a surrogate pair escape", R"("\ud83d\ude00")", R"("\ud83d\ude00")"},
        {"an escaped backslash before u", R"("\\udc00")", R"("\\udc00")"},
        {"a Latin-1 byte inside a text",
         "\"Ren\xe9"
         "e\"",
         "\"Ren" + r + "e\""},
        {"a lone continuation byte", "a\x80z", "a" + r + "z"},
        {"a truncated sequence before a quote", "\"\xe5\xb0\"", "\"" + r + "\""},
        {"a truncated sequence at the end", "ab\xf0\x9f\x98", "ab" + r},
        {"an overlong encoding", "\xc0\xaf", r + r},
        {"an encoded surrogate", "\xed\xa0\x80", r + r + r},
        {"a code point past U+10FFFF", "\xf4\x90\x80\x80", r + r + r + r},
        {"a lone low surrogate escape", R"("a\udc00b")", R"("a\ufffdb")"},
        {"a lone high surrogate escape", R"("\uD800x")", R"("\ufffdx")"},
        {"a high surrogate before a non-surrogate", R"("\ud800\u0041")", R"("\ufffd\u0041")"},
        {"bad bytes past an ascii run", std::string(20, 'a') + "\xff", std::string(20, 'a') + r},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // A row whose two texts are equal is by definition clean, so no separate flag is needed.
        EXPECT_EQ(Utf8Repair::isClean(row.text), row.text == row.repaired);
        EXPECT_EQ(Utf8Repair::repaired(row.text), row.repaired);
        EXPECT_TRUE(Utf8Repair::isClean(Utf8Repair::repaired(row.text)));
    }
}

}  // namespace
}  // namespace tvtest
