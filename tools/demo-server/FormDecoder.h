#pragma once

#include <map>
#include <string>

#include "tools/demo-server/ReceivedRequest.h"

namespace tv::demo {

// name=value pairs joined by "&", as form bodies carry them: "%XX" escapes and "+" for a space
// are decoded in names and values.
class FormDecoder {
public:
    // False with `error` set for a pair without "=", an empty name or a broken escape.
    static bool read(const std::string& text, std::map<std::string, Member>& members,
                     std::string& error);
    static bool decode(const std::string& text, std::string& out);
};

}  // namespace tv::demo
