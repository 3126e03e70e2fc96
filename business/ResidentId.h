#pragma once

#include <string>

// Resident ID numbers as applicants type them.
class ResidentId {
public:
    // The number with a lower-case check character "x" read as the "X" it stands for.
    static std::string normalised(std::string number);
    // A valid number (region, birth date and check character), once normalised.
    static bool isValid(const std::string& number);
};
