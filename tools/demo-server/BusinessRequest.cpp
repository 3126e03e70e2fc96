#include "tools/demo-server/BusinessRequest.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

#include "tools/demo-server/FixtureStore.h"

namespace tv::demo {

std::optional<int> BusinessRequest::id(const RoadCall& call, const char* name) {
    return number(call, name, 1, std::numeric_limits<int>::max());
}

std::optional<int> BusinessRequest::number(const RoadCall& call, const char* name, int low,
                                           int high) {
    const auto value = call.request.integerMember(name);
    if (!value || *value < low || *value > high) return std::nullopt;
    return static_cast<int>(*value);
}

bool BusinessRequest::isDigits(const std::string& text, size_t least, size_t most) {
    return text.size() >= least && text.size() <= most &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool BusinessRequest::looksLikeIdNumber(const std::string& text) {
    if (text.size() == 15) return isDigits(text, 15, 15);
    if (text.size() != 18) return false;
    const char last = text.back();
    return isDigits(text.substr(0, 17), 17, 17) && ((last >= '0' && last <= '9') || last == 'X');
}

size_t BusinessRequest::characters(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::optional<std::vector<int>> BusinessRequest::ids(const std::string& text) {
    std::vector<int> ids;
    if (text.empty()) return ids;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        int id = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + comma;
        const auto [ptr, error] = std::from_chars(first, last, id);
        if (error != std::errc() || ptr != last || first == last || id <= 0) return std::nullopt;
        ids.push_back(id);
        start = comma + 1;
    }
    return ids;
}

std::string BusinessRequest::withBase(std::string text, const std::string& baseUrl) {
    const std::string placeholder = FixtureStore::kBasePlaceholder;
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + baseUrl.size()))
        text.replace(at, placeholder.size(), baseUrl);
    return text;
}

const std::string* BusinessRequest::uploadedPicture(const RoadCall& call) {
    auto startsWith = [](const std::string& bytes, std::string_view magic) {
        return bytes.compare(0, magic.size(), magic) == 0;
    };
    for (const FilePart& part : call.request.files) {
        if (part.bytes.empty()) continue;
        const bool picture = startsWith(part.bytes, std::string_view("\x89PNG\r\n\x1a\n", 8)) ||
                             startsWith(part.bytes, "\xFF\xD8\xFF");
        return picture ? &part.bytes : nullptr;
    }
    return nullptr;
}

}  // namespace tv::demo
