#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>

namespace tv::demo {

// One answer object written member by member, in the order the roads add them.
class AnswerBuilder {
public:
    AnswerBuilder() { m_writer.StartObject(); }

    AnswerBuilder& add(const char* name, const std::string& text);
    AnswerBuilder& add(const char* name, const char* text) { return add(name, std::string(text)); }
    AnswerBuilder& add(const char* name, int number);
    // A number written as given, such as an amount "268.50".
    AnswerBuilder& addNumber(const char* name, const std::string& number);
    AnswerBuilder& addNull(const char* name);
    // Starts an array or object member; end it with endArray / endObject.
    AnswerBuilder& beginArray(const char* name);
    AnswerBuilder& endArray();
    AnswerBuilder& beginObject(const char* name = nullptr);
    AnswerBuilder& endObject();

    // The text; the builder is finished.
    std::string text();

private:
    void key(const char* name);

    rapidjson::StringBuffer m_buffer;
    rapidjson::Writer<rapidjson::StringBuffer> m_writer{m_buffer};
};

}  // namespace tv::demo
