#pragma once

#include <string>
#include <vector>

// Lists of ids as the servers write them: decimal numbers joined by ",".
class IdList {
public:
    // The pieces that are whole positive decimal numbers, in order; empty pieces and any other
    // text are left out, so "" gives no id at all.
    static std::vector<int> parse(const std::string& text);
    static std::string join(const std::vector<int>& ids);
    static bool contains(const std::vector<int>& ids, int id);
};
