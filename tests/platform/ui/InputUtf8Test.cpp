/*
 * Checks the UTF-8 helpers on sound and broken text: counting characters, taking a prefix, finding
 * the last character and cleaning input. Counting and cutting accept broken bytes and still move
 * forward, while sanitizing drops them.
 */
#include <gtest/gtest.h>

#include "platform/ui/Utf8.h"

namespace {

using tv::Utf8;

TEST(InputUtf8Test, LengthAndPrefixWalkLeadBytes) {
    struct Case {
        const char* what;
        std::string text;
        size_t length;
        size_t count;
        std::string prefix;
    };
    // A broken byte still counts, so a walk over bad text ends. "a" and a lead byte with one of
    // its two continuation bytes make 2 characters, and the prefix takes what bytes there are.
    const Case cases[] = {
        {"empty", "", 0, 1, ""},
        {"ascii", "ab", 2, 1, "a"},
        {"three Chinese characters, first two", "中文字", 3, 2, "中文"},
        {"three Chinese characters, more than there are", "中文字", 3, 5, "中文字"},
        {"emoji are one character each", "😀a😀", 3, 2, "😀a"},
        {"stray continuation byte counts as one",
         "\x80"
         "a",
         2, 1, "\x80"},
        {"lead byte cut short by the end", "a\xE4\xB8", 2, 2, "a\xE4\xB8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Utf8::length(c.text), c.length);
        EXPECT_EQ(std::string(Utf8::prefix(c.text, c.count)), c.prefix);
    }
}

TEST(InputUtf8Test, LastCharacterStart) {
    EXPECT_EQ(Utf8::lastCharacterStart(""), 0u);
    EXPECT_EQ(Utf8::lastCharacterStart("ab"), 1u);
    EXPECT_EQ(Utf8::lastCharacterStart("a中"), 1u);
    // The result is a byte offset: "中" takes bytes 0 to 2, so the emoji starts at 3.
    EXPECT_EQ(Utf8::lastCharacterStart("中😀"), 3u);
}

TEST(InputUtf8Test, SanitizeKeepsOnlyWellFormedCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"a中😀", "a中😀"},
        {"a\xFF"
         "b",
         "ab"},
        {"\xC0\xAF", ""},          // overlong '/'
        {"\xED\xA0\x80x", "x"},    // surrogate
        {"\xF5\x80\x80\x80", ""},  // beyond U+10FFFF
        {"ok\xE4\xB8", "ok"},      // cut short
        {"\xE4"
         "a\xB8",
         "a"},  // lead without its continuation
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(Utf8::sanitize(input), expected) << input;
}

}  // namespace
