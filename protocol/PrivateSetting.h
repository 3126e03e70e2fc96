#pragma once

#include <array>
#include <cstddef>

// The privacy switches in the server's order: wardrobe, outfit diary, profile, follows, one more.
class PrivateSetting {
public:
    static constexpr std::size_t kSwitches = 5;

    PrivateSetting();

    std::array<bool, kSwitches> flags{};
};
