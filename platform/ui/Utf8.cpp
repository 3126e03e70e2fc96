/*
 * Walks UTF-8 text in two ways. Counting, cutting and finding the last character trust the lead
 * byte alone and accept malformed text, while sanitize decodes every sequence in full and drops
 * what fails. The two agree on sanitized text, where each step lands on the start of a real
 * character.
 */
#include "platform/ui/Utf8.h"

#include <bit>

namespace tv {

// The leading one bits give the length: 0xE2 is 11100010, so 3. A continuation byte such as 0x80
// has a single one and advances by 1, which keeps the walks moving.
size_t Utf8::stepLength(unsigned char lead) {
    const int ones = std::countl_one(lead);
    return ones >= 2 ? static_cast<size_t>(ones) : 1;
}

size_t Utf8::length(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at += stepLength(static_cast<unsigned char>(text[at]))) {
        ++count;
    }
    return count;
}

std::string_view Utf8::prefix(std::string_view text, size_t count) {
    size_t at = 0;
    for (size_t taken = 0; taken < count && at < text.size(); ++taken) {
        at += stepLength(static_cast<unsigned char>(text[at]));
    }
    // A character cut short can carry the walk past the end, so the offset is capped at the text's
    // size.
    return text.substr(0, at < text.size() ? at : text.size());
}

size_t Utf8::lastCharacterStart(std::string_view text) {
    size_t last = 0;
    for (size_t at = 0; at < text.size(); at += stepLength(static_cast<unsigned char>(text[at]))) {
        last = at;
    }
    return last;
}

// `at` must lie inside the text, since the lead byte is read before any length check.
size_t Utf8::wellFormedLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    size_t size = 0;
    unsigned minimum = 0;
    unsigned value = 0;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2, minimum = 0x80, value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3, minimum = 0x800, value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4, minimum = 0x10000, value = lead & 0x07;
    } else {
        return 0;
    }
    // Must come before the loop, which reads the continuation bytes without checking bounds.
    if (at + size > text.size()) return 0;
    for (size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        value = (value << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // E0 80 80 decodes to 0, below the minimum 0x800, so it is overlong; ED A0 80 decodes to
    // 0xD800, a surrogate.
    if (value < minimum || value > 0x10FFFF || surrogate) return 0;
    return size;
}

std::string Utf8::sanitize(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const size_t size = wellFormedLength(text, at);
        if (size == 0) {
            // Skips one byte only, so a good character right after a broken lead survives: E2 41
            // keeps the 41.
            ++at;
            continue;
        }
        clean.append(text.substr(at, size));
        at += size;
    }
    return clean;
}

}  // namespace tv
