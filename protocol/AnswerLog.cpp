/*
 * Builds the log line of an answer by printing only the command through printf and appending the
 * body separately, which keeps a large body out of the fixed buffer.
 */
#include "protocol/AnswerLog.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/engine/Log.h"

namespace {

constexpr std::string_view kBodySlot = "%s";

// The body as "%s" would print it, cut after kMaxBodyBytes on a character boundary.
std::string loggedBody(std::string_view body) {
    const std::string_view text = body.substr(0, body.find('\0'));
    if (text.size() <= AnswerLog::kMaxBodyBytes) return std::string(text);
    // If a three-byte character starts at byte 2047, byte 2048 is a continuation byte, so the cut
    // moves back to 2047 and drops the whole character.
    size_t cut = AnswerLog::kMaxBodyBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...(" + std::to_string(text.size()) + " bytes)";
}

}  // namespace

std::string AnswerLog::line(const char* format, int mainCMD, std::string_view body) {
    std::string head(format);
    const bool bodyLast =
        head.size() >= kBodySlot.size() &&
        std::string_view(head).substr(head.size() - kBodySlot.size()) == kBodySlot;
    if (bodyLast) head.resize(head.size() - kBodySlot.size());
    char buffer[256];
    const int length = std::snprintf(buffer, sizeof buffer, head.c_str(), mainCMD);
    // snprintf returns the length it wanted to write, so a longer line is limited to the 255
    // characters the buffer holds.
    std::string text = length > 0 ? std::string(buffer, std::min<size_t>(length, sizeof buffer - 1))
                                  : std::string();
    if (bodyLast) text.append(loggedBody(body));
    return text;
}

void AnswerLog::write(const char* format, int mainCMD, std::string_view body) {
    tv::Log::write(tv::LogLevel::Info, line(format, mainCMD, body));
}
