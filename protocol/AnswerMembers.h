#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <utility>

#include "protocol/ResponseResult.h"

// What the parsers read beyond ResponseJson: the platform envelope as a result record, nested
// objects that may be missing, amounts kept as whole numbers, names with a fallback member, and
// "date time" texts.
class AnswerMembers {
public:
    // Code 1 when "result" is not 0, and the text of "message".
    static ResponseResult platformResult(const rapidjson::Value& root);
    // The member when it is an object, else a null value (every getJson on it gives the default).
    static const rapidjson::Value& object(const rapidjson::Value& value, const char* name);
    // The member read as a float (0.0 by default) and truncated toward zero into the int range.
    static int truncated(const rapidjson::Value& value, const char* name);
    // The member read as a float (0.0 by default) and cut toward zero; 0 when it does not fit.
    static int wholeOrZero(const rapidjson::Value& value, const char* name);
    // The first member when it is not empty, else the fallback member ("" by default).
    static std::string eitherText(const rapidjson::Value& value, const char* first,
                                  const char* fallback);
    // The text cut at its first blank: the date, and the time when there is one.
    static std::pair<std::string, std::string> dateAndTime(const std::string& text);
};
