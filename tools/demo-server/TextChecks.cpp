/*
 * Judges request text and bytes by their content alone, holding no state, so any thread may call
 * these checks at any time.
 */
#include "tools/demo-server/TextChecks.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace tv::demo {

bool TextChecks::isDigits(const std::string& text, size_t least, size_t most) {
    return text.size() >= least && text.size() <= most &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Counts the bytes that start a character: UTF-8 continuation bytes look like 10xxxxxx and are
// skipped, so "é" (two bytes) counts as 1.
size_t TextChecks::characters(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::optional<std::vector<int>> TextChecks::ids(const std::string& text) {
    std::vector<int> ids;
    if (text.empty()) return ids;
    size_t start = 0;
    // `<=` gives a trailing comma its empty last piece: "5," is refused rather than read as "5".
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        int id = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + comma;
        const auto [next, code] = std::from_chars(first, last, id);
        // A number too big for int sets `code`; "5x" stops before `last`; "-3" and "0" parse but
        // fail the sign test.
        if (code != std::errc() || next != last || first == last || id <= 0) return std::nullopt;
        ids.push_back(id);
        start = comma + 1;
    }
    return ids;
}

bool TextChecks::isPicture(const std::string& bytes) {
    const auto startsWith = [&bytes](std::string_view magic) {
        return bytes.compare(0, magic.size(), magic) == 0;
    };
    return startsWith(std::string_view("\x89PNG\r\n\x1a\n", 8)) || startsWith("\xFF\xD8\xFF");
}

}  // namespace tv::demo
