#pragma once

#include <functional>
#include <string>

namespace tv {

enum class LogLevel { Info, Warning, Error };

// printf-style log lines. By default they go to stderr; a sink set here receives every line
// instead (tests capture lines through it).
class Log {
public:
    using Sink = std::function<void(LogLevel level, const std::string& line)>;

    // An empty sink restores the default output.
    static void setSink(Sink sink);

    static void info(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void warning(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void error(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void write(LogLevel level, const std::string& line);

    static const char* levelName(LogLevel level);
};

}  // namespace tv
