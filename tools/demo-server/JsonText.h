#pragma once

#include <rapidjson/document.h>

#include <string>

namespace tv::demo {

// Reading and writing whole JSON texts for the roads that adjust a fixture answer.
class JsonText {
public:
    // False unless the text is one JSON object.
    static bool parseObject(const std::string& text, rapidjson::Document& document);
    static std::string write(const rapidjson::Value& value);
    // The member as an int, or `fallback` when it is missing or not an int.
    static int intMember(const rapidjson::Value& object, const char* name, int fallback);
    static std::string stringMember(const rapidjson::Value& object, const char* name);
    // {"responseCode":1,"responseMsg":message}, for a road to add its members to.
    static rapidjson::Document successAnswer(const char* message);
};

}  // namespace tv::demo
