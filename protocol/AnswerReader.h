#pragma once

#include <rapidjson/document.h>

#include <span>
#include <string>
#include <vector>

// The first steps every response parser takes: log the answer, read it as a JSON object, and
// check the app server's code.
class AnswerReader {
public:
    using Json = rapidjson::Value;

    // One command of a parser: the line its answer is logged with and what reads that answer.
    struct Route {
        int mainCMD;
        const char* logFormat;  // an AnswerLog format
        void (*answer)(const Json& root);
    };

    // Logs the body with `logFormat` and parses it; true when it is a JSON object.
    static bool read(const char* logFormat, int mainCMD, const std::vector<char>* body,
                     rapidjson::Document& doc);
    // Parses the body; when it is a JSON object, logs it through the printf format `logFormat`
    // (with `loggedCMD` and the body) and returns true. An unreadable answer logs no line.
    static bool readThenLog(const char* logFormat, int loggedCMD, const std::vector<char>* body,
                            rapidjson::Document& doc);
    // 0 when no route has the command; else 1, after the route's reader saw an object answer.
    static int dispatch(std::span<const Route> routes, int mainCMD, const std::vector<char>* body);
    // True when the app server's code is `successCode`; otherwise its message is shown as a
    // failure.
    static bool succeeded(const Json& root, int successCode = 1);
};
