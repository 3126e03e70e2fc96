#pragma once

#include <optional>
#include <string>

#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// Reading the business requests' members the way their roads check them.
class BusinessRequest {
public:
    // A member holding a user id (above 0, within int).
    static std::optional<int> id(const RoadCall& call, const char* name);
    // A whole number within [low, high].
    static std::optional<int> number(const RoadCall& call, const char* name, int low, int high);
    static bool isMobile(const std::string& text);
    // 18 characters (17 digits and a digit or X) or 15 digits.
    static bool looksLikeIdNumber(const std::string& text);
    // The picture a multipart upload carries: the bytes of its first file part, when they are
    // a PNG or JPEG picture.
    static const std::string* uploadedPicture(const RoadCall& call);
};

}  // namespace tv::demo
