/*
 * Turns text into numbers with std::from_chars and keeps a result only when the parse used up the
 * whole text.
 */
#include "business/NumberText.h"

#include <algorithm>
#include <charconv>

std::optional<int> NumberText::toInt(const std::string& text) {
    if (text.empty()) return 0;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The pointer test refuses a number followed by anything else: "12a" parses as 12 but stops at
    // "a". Text such as "3000000000" fails through the error code instead.
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

int NumberText::toIntOrZero(const std::string& text) { return toInt(text).value_or(0); }

float NumberText::toFloatOrZero(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end ? value : 0.0f;
}

bool NumberText::isDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
