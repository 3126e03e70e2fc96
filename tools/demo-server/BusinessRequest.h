#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// Reading the business requests' members the way their roads check them.
class BusinessRequest {
public:
    // A member holding a user id (above 0, within int).
    static std::optional<int> id(const RoadCall& call, const char* name);
    // A whole number within [low, high].
    static std::optional<int> number(const RoadCall& call, const char* name, int low, int high);
    // `count` decimal digits, or between `least` and `most` of them.
    static bool isDigits(const std::string& text, size_t least, size_t most);
    static bool isMobile(const std::string& text) { return isDigits(text, 11, 11); }
    // 18 characters (17 digits and a digit or X) or 15 digits.
    static bool looksLikeIdNumber(const std::string& text);
    static size_t characters(const std::string& text);
    // Decimal ids joined by ","; nothing when a piece is anything else ("" gives no id).
    static std::optional<std::vector<int>> ids(const std::string& text);
    // The answer text with the server's address in place of "{base}".
    static std::string withBase(std::string text, const std::string& baseUrl);
    // The picture a multipart upload carries: the bytes of its first file part, when they are
    // a PNG or JPEG picture.
    static const std::string* uploadedPicture(const RoadCall& call);
};

}  // namespace tv::demo
