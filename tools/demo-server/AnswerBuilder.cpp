/*
 * Writes one JSON object straight into a buffer through chained calls. The constructor opens the
 * root object and text closes it, so text is called once, after every begun array and object has
 * been ended.
 */
#include "tools/demo-server/AnswerBuilder.h"

namespace tv::demo {

void AnswerBuilder::key(const char* name) {
    // Array elements have no key, so they pass a null name.
    if (name) m_writer.Key(name);
}

AnswerBuilder& AnswerBuilder::add(const char* name, const std::string& text) {
    key(name);
    m_writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
    return *this;
}

AnswerBuilder& AnswerBuilder::add(const char* name, int number) {
    key(name);
    m_writer.Int(number);
    return *this;
}

AnswerBuilder& AnswerBuilder::addNumber(const char* name, const std::string& number) {
    key(name);
    // RawValue writes the characters without quotes or a check, so number must already be a valid
    // JSON number; "268.50" keeps its last zero.
    m_writer.RawValue(number.c_str(), number.size(), rapidjson::kNumberType);
    return *this;
}

AnswerBuilder& AnswerBuilder::addNull(const char* name) {
    key(name);
    m_writer.Null();
    return *this;
}

AnswerBuilder& AnswerBuilder::beginArray(const char* name) {
    key(name);
    m_writer.StartArray();
    return *this;
}

AnswerBuilder& AnswerBuilder::endArray() {
    m_writer.EndArray();
    return *this;
}

AnswerBuilder& AnswerBuilder::beginObject(const char* name) {
    key(name);
    m_writer.StartObject();
    return *this;
}

AnswerBuilder& AnswerBuilder::endObject() {
    m_writer.EndObject();
    return *this;
}

std::string AnswerBuilder::text() {
    m_writer.EndObject();
    return m_buffer.GetString();
}

}  // namespace tv::demo
