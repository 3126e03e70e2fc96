/*
 * Turns JSON text into rapidjson documents and back, and reads single members so that callers get
 * a plain fallback or an empty string instead of having to test for missing or wrongly typed
 * values.
 */
#include "tools/demo-server/JsonText.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace tv::demo {

bool JsonText::parseObject(const std::string& text, rapidjson::Document& document) {
    // The iterative parser keeps its nesting state off the call stack, so deeply nested input
    // cannot overflow it.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    return !document.HasParseError() && document.IsObject();
}

std::string JsonText::write(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

rapidjson::Document JsonText::successAnswer(const char* message) {
    rapidjson::Document answer(rapidjson::kObjectType);
    auto& allocator = answer.GetAllocator();
    answer.AddMember("responseCode", 1, allocator);
    // The message is copied into the answer's allocator, so the caller's text need not outlive the
    // document.
    answer.AddMember("responseMsg", rapidjson::Value(message, allocator), allocator);
    return answer;
}

int JsonText::intMember(const rapidjson::Value& object, const char* name, int fallback) {
    if (!object.IsObject()) return fallback;
    const auto it = object.FindMember(name);
    // IsInt refuses fractions and values beyond 32 bits, so 3000000000 gives the fallback.
    return it != object.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : fallback;
}

std::string JsonText::stringMember(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) return {};
    const auto it = object.FindMember(name);
    if (it == object.MemberEnd() || !it->value.IsString()) return {};
    return std::string(it->value.GetString(), it->value.GetStringLength());
}

}  // namespace tv::demo
