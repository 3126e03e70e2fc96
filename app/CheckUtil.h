#pragma once

#include <string>

// Checks resident identity card numbers: the 18-character form (region, birth date and the
// ISO 7064 MOD 11-2 check character) and the older 15-digit form, read as its 18-character
// equivalent. Lengths count bytes. The first 17 characters (all 15 of the old form) must be
// digits and the check character a digit or an upper-case X.
class CheckUtil {
public:
    CheckUtil() = default;
    virtual ~CheckUtil();

    bool checkIDCard(const std::string& number) const;
    bool checkIDCard18(const std::string& number) const;
    bool checkIDCard15(const std::string& number) const;
    // The 18-character form of a 15-digit number (birth year in the 1900s); "" for anything else.
    std::string per15To18(const std::string& number) const;
    // Whether the 18th character is the check character of the first 17.
    bool varifyCode(const std::string& number) const;
    // Each part is read as its leading decimal digits; a part without any is no date.
    bool checkDate(const std::string& year, const std::string& month, const std::string& day) const;
    // "YYYY-MM-DD" of a valid number, else "".
    std::string getBirthday(const std::string& number) const;

    // The check character of 17 digits, or 0 when `first17` is not 17 digits.
    static char checkCharacter(const std::string& first17);

private:
    static bool isRegion(const std::string& number);
    static bool hasDigits(const std::string& text, size_t count);
};
