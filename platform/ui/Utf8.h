#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tv {

// Text in UTF-8 characters. Characters are found by walking lead bytes: a lead byte with k >= 2
// leading one bits starts a k-byte character, an ASCII byte or a stray continuation byte counts
// as one, and a character cut short by the end of the text still counts as one.
class Utf8 {
public:
    static size_t length(std::string_view text);
    // The first `count` characters, or the whole text when it has fewer.
    static std::string_view prefix(std::string_view text, size_t count);
    // Byte offset of the last character's start; 0 for an empty text.
    static size_t lastCharacterStart(std::string_view text);
    // Only the well-formed characters of `text` (no stray, cut, overlong or surrogate sequences),
    // so typed text can always be drawn and measured.
    static std::string sanitize(std::string_view text);

private:
    // Bytes the walk advances for a character starting with `lead`.
    static size_t stepLength(unsigned char lead);
    // Length of the well-formed character at `at`, or 0 when none starts there.
    static size_t wellFormedLength(std::string_view text, size_t at);
};

}  // namespace tv
