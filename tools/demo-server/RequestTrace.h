#pragma once

#include <string>

#include "tools/demo-server/ReceivedRequest.h"

namespace tv::demo {

// The console line of one answered request: method, path, command, body form, status and the
// reason of a refusal. Bodies and members never appear in it, so no password or code does.
class RequestTrace {
public:
    static std::string line(const ReceivedRequest& request);
};

}  // namespace tv::demo
