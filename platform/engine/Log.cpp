/*
 * Formats printf-style messages and hands each finished line to the installed sink, or to stderr
 * when none is set. The three level functions share one macro that builds the line and calls
 * write.
 */
#include "platform/engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace tv {
namespace {

// A function-local static is constructed on first use, so logging also works during the
// initialization of other globals.
Log::Sink& currentSink() {
    static Log::Sink sink;
    return sink;
}

std::string formatLine(const char* format, va_list args) {
    // The first vsnprintf consumes its argument list, so it measures on a copy and args stays
    // usable for the second.
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length <= 0) return {};
    // One extra byte holds the terminating NUL: "abc" measures 3 and needs 4.
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(length));
}

}  // namespace

void Log::setSink(Sink sink) { currentSink() = std::move(sink); }

const char* Log::levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::write(LogLevel level, const std::string& line) {
    if (currentSink()) {
        currentSink()(level, line);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", levelName(level), line.c_str());
}

// A macro because va_start must run inside the variadic function itself, with its last named
// parameter, format.
#define TV_LOG_FORWARD(level)                          \
    va_list args;                                      \
    va_start(args, format);                            \
    const std::string line = formatLine(format, args); \
    va_end(args);                                      \
    write(level, line)

void Log::info(const char* format, ...) { TV_LOG_FORWARD(LogLevel::Info); }
void Log::warning(const char* format, ...) { TV_LOG_FORWARD(LogLevel::Warning); }
void Log::error(const char* format, ...) { TV_LOG_FORWARD(LogLevel::Error); }

#undef TV_LOG_FORWARD

}  // namespace tv
