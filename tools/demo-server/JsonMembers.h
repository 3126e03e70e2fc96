#pragma once

#include <map>
#include <string>

#include "tools/demo-server/ReceivedRequest.h"

namespace tv::demo {

// Reads the top-level members of one JSON object. Numbers keep the text they were written
// with, so "30.0000000" stays as sent; nesting of any depth is read without recursion.
class JsonMembers {
public:
    // Adds the members to `members` (replacing same names). False with `error` set, and nothing
    // added, when the text is not exactly one JSON object.
    static bool read(const std::string& text, std::map<std::string, Member>& members,
                     std::string& error);
};

}  // namespace tv::demo
