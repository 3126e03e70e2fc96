#pragma once

#include <string>
#include <string_view>

// Keeps a JSON answer readable when a few of its bytes are not: every malformed UTF-8 sequence,
// and every "\u" escape of a lone surrogate (which would decode to invalid UTF-8), becomes
// U+FFFD, so one bad byte costs one character instead of the whole answer. The common case, a
// clean text, is checked without a copy.
class Utf8Repair {
public:
    // True when the text is valid UTF-8 and escapes no lone surrogate.
    static bool isClean(std::string_view text);
    // The text with each maximal ill-formed sequence and each lone surrogate escape replaced.
    static std::string repaired(std::string_view text);
};
