#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tv {

// SHA-256 (FIPS 180-4) of a byte string.
class Sha256 {
public:
    static std::array<uint8_t, 32> digest(std::string_view bytes);
    // The digest in lower-case hexadecimal, 64 characters.
    static std::string hex(std::string_view bytes);

private:
    static void compress(std::array<uint32_t, 8>& state, const uint8_t* block);
};

}  // namespace tv
