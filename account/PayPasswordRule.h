#pragma once

#include <string>

// What a pay password is, on every screen that sets one and every screen that pays with one:
// exactly six ASCII digits. A password that can be set can always pay.
class PayPasswordRule {
public:
    static constexpr int kLength = 6;

    static bool isValid(const std::string& password);
};
