// Feeds requests from outside to the demo server's request reader. The input's first three
// lines are the method, the path and the content type; a fourth line starting "CMD:" is the
// command header (absent otherwise); the rest is the body.
#include <cstdint>
#include <string>
#include <string_view>

#include "tools/demo-server/RequestParser.h"

namespace {

std::string takeLine(std::string_view& text) {
    const size_t newline = text.find('\n');
    const std::string line(text.substr(0, newline));
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    return line;
}

tv::demo::RawRequest rawRequest(std::string_view text) {
    tv::demo::RawRequest raw;
    raw.method = takeLine(text);
    raw.path = takeLine(text);
    raw.contentType = takeLine(text);
    constexpr std::string_view kCommand = "CMD:";
    if (text.substr(0, kCommand.size()) == kCommand) {
        std::string line = takeLine(text);
        raw.commandHeader = line.substr(kCommand.size());
    }
    raw.body = std::string(text);
    return raw;
}

// The accessors the server's roads call on what was read.
void useMembers(const tv::demo::ReceivedRequest& request) {
    for (const auto& [name, member] : request.members) {
        request.member(name);
        request.integerMember(name);
    }
    for (const auto& file : request.files) request.file(file.name);
    tv::demo::bodyFormName(request.form);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    useMembers(tv::demo::RequestParser::read(rawRequest(text)));
    return 0;
}
