#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tv::demo {

// The checks the roads make on the texts and bytes a request carries.
class TextChecks {
public:
    // Between `least` and `most` decimal digits and nothing else.
    static bool isDigits(const std::string& text, size_t least, size_t most);
    // The UTF-8 characters of the text.
    static size_t characters(const std::string& text);
    // Decimal ids joined by ","; nothing when a piece is not a positive whole number ("" gives
    // no id).
    static std::optional<std::vector<int>> ids(const std::string& text);
    // Whether the bytes begin as a PNG or a JPEG does.
    static bool isPicture(const std::string& bytes);
};

}  // namespace tv::demo
