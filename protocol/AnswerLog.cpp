#include "protocol/AnswerLog.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/engine/Log.h"

namespace {

constexpr std::string_view kBodySlot = "%s";

}  // namespace

std::string AnswerLog::line(const char* format, int mainCMD, std::string_view body) {
    std::string head(format);
    const bool bodyLast =
        head.size() >= kBodySlot.size() &&
        std::string_view(head).substr(head.size() - kBodySlot.size()) == kBodySlot;
    if (bodyLast) head.resize(head.size() - kBodySlot.size());
    char buffer[256];
    const int length = std::snprintf(buffer, sizeof buffer, head.c_str(), mainCMD);
    std::string text = length > 0 ? std::string(buffer, std::min<size_t>(length, sizeof buffer - 1))
                                  : std::string();
    // As "%s" would print it: up to a first zero byte.
    if (bodyLast) text.append(body.substr(0, body.find('\0')));
    return text;
}

void AnswerLog::write(const char* format, int mainCMD, std::string_view body) {
    tv::Log::write(tv::LogLevel::Info, line(format, mainCMD, body));
}
