#pragma once

#include <string>

// A text cut for a label: whole when it has at most `keep` UTF-8 characters, else its first
// `keep` characters followed by "...".
class ShortText {
public:
    static std::string cut(const std::string& text, int keep);
};
