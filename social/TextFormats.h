#pragma once

#include <string>

// How the social screens write numbers and long names.
class TextFormats {
public:
    // A price or score with two decimals ("%.2f").
    static std::string twoDecimals(double value);
    // The text when it has at most `characters` UTF-8 characters, else that many followed by
    // `ellipsis`.
    static std::string shortened(const std::string& text, int characters,
                                 const std::string& ellipsis);
};
