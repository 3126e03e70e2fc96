#pragma once

#include <array>
#include <cstddef>

// The notification switches: system messages, push messages.
class SystemSetting {
public:
    static constexpr std::size_t kSwitches = 2;

    SystemSetting();

    std::array<bool, kSwitches> switches{};
};
