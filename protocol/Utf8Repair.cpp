#include "protocol/Utf8Repair.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";
constexpr char kReplacementEscape[] = "\\ufffd";
constexpr size_t kEscapeLength = 6;  // \uXXXX

constexpr uint64_t kHighBits = 0x8080808080808080ULL;
constexpr uint64_t kLowBits = 0x0101010101010101ULL;
constexpr uint64_t kBackslashes = 0x5C5C5C5C5C5C5C5CULL;

// True when a word of eight bytes holds only ASCII and no backslash.
bool plainWord(const unsigned char* p) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    const uint64_t slashes = word ^ kBackslashes;
    const bool hasBackslash = ((slashes - kLowBits) & ~slashes & kHighBits) != 0;
    return (word & kHighBits) == 0 && !hasBackslash;
}

// Length of the well-formed UTF-8 sequence at `p`, or 0 when it is ill-formed; `ill` then gets
// the length of its maximal ill-formed subpart (at least 1).
size_t sequenceAt(const unsigned char* p, size_t left, size_t& ill) {
    const unsigned char lead = p[0];
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no encoded surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        ill = 1;
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        const unsigned char next = i < left ? p[i] : 0;
        const bool inRange = i == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
        if (i >= left || !inRange) {
            ill = i;
            return 0;
        }
    }
    return length;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The code unit of the "\uXXXX" escape at `at`, or -1 when there is none.
int escapedUnit(std::string_view text, size_t at) {
    if (at + kEscapeLength > text.size() || text[at] != '\\' || text[at + 1] != 'u') return -1;
    int unit = 0;
    for (size_t i = at + 2; i < at + kEscapeLength; ++i) {
        const int digit = hexValue(text[i]);
        if (digit < 0) return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

bool isHighSurrogate(int unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// How many bytes the escape at `at` spans when it is well-formed: a surrogate pair counts as one
// escape of twelve bytes; a lone surrogate gives 0. Escapes other than \u span two bytes (or
// fewer at the end of the text, which the parser reports).
size_t escapeAt(std::string_view text, size_t at, bool& lone) {
    lone = false;
    const int unit = escapedUnit(text, at);
    if (unit < 0) return text.size() - at >= 2 ? 2 : text.size() - at;
    if (isLowSurrogate(unit)) {
        lone = true;
        return kEscapeLength;
    }
    if (!isHighSurrogate(unit)) return kEscapeLength;
    if (isLowSurrogate(escapedUnit(text, at + kEscapeLength))) return 2 * kEscapeLength;
    lone = true;
    return kEscapeLength;
}

// Past the run of three-byte sequences at `i` with a lead byte other than E0 and ED, the bulk of
// CJK text, whose continuation bytes need no range check.
size_t commonThreeByteRun(const unsigned char* bytes, size_t i, size_t size) {
    while (i + 3 <= size) {
        const unsigned char lead = bytes[i];
        if (lead <= 0xE0 || lead >= 0xF0 || lead == 0xED) break;
        if ((bytes[i + 1] & 0xC0) != 0x80 || (bytes[i + 2] & 0xC0) != 0x80) break;
        i += 3;
    }
    return i;
}

}  // namespace

bool Utf8Repair::isClean(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        if (i + 8 <= size && plainWord(bytes + i)) {
            i += 8;
            continue;
        }
        const unsigned char byte = bytes[i];
        if (byte < 0x80) {
            if (byte == '\\') {
                bool lone = false;
                i += escapeAt(text, i, lone);
                if (lone) return false;
            } else {
                ++i;
            }
            continue;
        }
        const size_t common = commonThreeByteRun(bytes, i, size);
        if (common > i) {
            i = common;
            continue;
        }
        size_t ill = 0;
        const size_t length = sequenceAt(bytes + i, size - i, ill);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string Utf8Repair::repaired(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    std::string out;
    out.reserve(size + size / 8);
    size_t i = 0;
    while (i < size) {
        const unsigned char byte = bytes[i];
        if (byte == '\\') {
            bool lone = false;
            const size_t length = escapeAt(text, i, lone);
            out.append(lone ? std::string_view(kReplacementEscape) : text.substr(i, length));
            i += length;
            continue;
        }
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++i;
            continue;
        }
        size_t ill = 0;
        const size_t length = sequenceAt(bytes + i, size - i, ill);
        if (length == 0) {
            out += kReplacement;
            i += ill;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}
