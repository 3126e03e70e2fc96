#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The log line of an answer: a printf format that ends in "%s" and holds one "%d", filled with
// the command and the body (up to a first zero byte, as "%s" would). Answers can be large, so the
// body is appended instead of going through printf, and only its first kMaxBodyBytes are: past
// them the line ends with how long the body was.
class AnswerLog {
public:
    static constexpr size_t kMaxBodyBytes = 2048;

    static void write(const char* format, int mainCMD, std::string_view body);
    // The line write() logs.
    static std::string line(const char* format, int mainCMD, std::string_view body);
};
