#include "protocol/AnswerLog.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/engine/Log.h"

namespace {

constexpr std::string_view kBodySlot = "%s";

}  // namespace

std::string AnswerLog::line(const char* format, int mainCMD, const std::string& body) {
    std::string head(format);
    const bool bodyLast =
        head.size() >= kBodySlot.size() &&
        std::string_view(head).substr(head.size() - kBodySlot.size()) == kBodySlot;
    if (bodyLast) head.resize(head.size() - kBodySlot.size());
    char buffer[256];
    const int length = std::snprintf(buffer, sizeof buffer, head.c_str(), mainCMD);
    std::string text = length > 0 ? std::string(buffer, std::min<size_t>(length, sizeof buffer - 1))
                                  : std::string();
    if (bodyLast) text.append(body.c_str());
    return text;
}

void AnswerLog::write(const char* format, int mainCMD, const std::string& body) {
    tv::Log::write(tv::LogLevel::Info, line(format, mainCMD, body));
}
