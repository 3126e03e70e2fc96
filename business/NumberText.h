#pragma once

#include <optional>
#include <string>

// Numbers read back from what a label shows.
class NumberText {
public:
    // A decimal whole number; "" reads as 0. Nothing for any other text, or a number beyond int.
    static std::optional<int> toInt(const std::string& text);
    // The same, with any other text read as 0.
    static int toIntOrZero(const std::string& text);
    // Only the digits 0 to 9, at least one.
    static bool isDigits(const std::string& text);
    // A decimal number; "" and any other text read as 0.
    static float toFloatOrZero(const std::string& text);
};
