#pragma once

#include <string>
#include <vector>

namespace tv {

// Standard base64 (RFC 4648, "+/" alphabet, "=" padding).
class Base64 {
public:
    static std::string encode(const std::vector<unsigned char>& bytes);
    // Strict: false for a length that is not a multiple of 4, a foreign character or misplaced
    // padding; `out` is then empty.
    static bool decode(const std::string& text, std::vector<unsigned char>& out);
};

}  // namespace tv
