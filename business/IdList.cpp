/*
 * Converts between comma-separated text and vectors of ids. parse filters its input, while join
 * writes every number it is given.
 */
#include "business/IdList.h"

#include <algorithm>
#include <charconv>

#include "app/GlobalUtils.h"

std::vector<int> IdList::parse(const std::string& text) {
    std::vector<int> ids;
    for (const std::string& piece : splitStr(text, ",")) {
        int id = 0;
        const char* end = piece.data() + piece.size();
        const auto [ptr, error] = std::from_chars(piece.data(), end, id);
        // ptr == end refuses trailing text and the error check refuses overflow, so "12,x,3a,0,7"
        // gives 12 and 7.
        if (error == std::errc() && ptr == end && id > 0) ids.push_back(id);
    }
    return ids;
}

std::string IdList::join(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids) {
        if (!text.empty()) text += ",";
        text += std::to_string(id);
    }
    return text;
}

bool IdList::contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
