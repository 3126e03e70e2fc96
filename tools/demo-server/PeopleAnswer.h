#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// An answer of the people roads under construction: the app server's envelope ("responseCode" 1
// and a text) and the members a road adds, and the request's members read as the roads need them.
class PeopleAnswer {
public:
    // The server's clock for the pages that show it: the fixtures' time.
    static constexpr const char* kSystemTime = "2015-06-01 10:30";

    explicit PeopleAnswer(const std::string& message = "成功");

    rapidjson::Document::AllocatorType& allocator() { return m_document.GetAllocator(); }
    rapidjson::Value& root() { return m_document; }
    Answer json() const;

    void add(rapidjson::Value& object, const char* name, const std::string& text);
    void add(rapidjson::Value& object, const char* name, int number);
    void add(rapidjson::Value& object, const char* name, double number);
    void add(rapidjson::Value& object, const char* name, rapidjson::Value& value);
    // A copy of the member of `from`, when it has one.
    void copy(rapidjson::Value& object, const rapidjson::Value& from, const char* name);

    // A whole-number member within the int range; unset when missing, not whole or too large.
    static std::optional<int> intMember(const RoadCall& call, const char* name);
    static double numberOf(const rapidjson::Value& object, const char* name);

private:
    rapidjson::Document m_document;
};

}  // namespace tv::demo
