#pragma once

#include <optional>
#include <string>

#include "tools/demo-server/ReceivedRequest.h"

namespace tv::demo {

// What arrived on the wire, before it is read.
struct RawRequest {
    std::string method;
    std::string path;
    std::optional<std::string> commandHeader;  // the "CMD" header's value
    std::string contentType;
    std::string body;
};

// Tells the body forms apart and reads their members. A request that cannot be read comes back
// with `error` set and as much as could be read; nothing here throws or trusts a length.
class RequestParser {
public:
    static ReceivedRequest read(RawRequest raw);

private:
    static void readCommand(ReceivedRequest& request, const std::optional<std::string>& header);
    static void readBody(ReceivedRequest& request, const std::string& contentType);
    static void readBf(ReceivedRequest& request);
    static void readJson(ReceivedRequest& request, std::string payload);
    static void readMultipart(ReceivedRequest& request, const std::string& contentType);
};

}  // namespace tv::demo
