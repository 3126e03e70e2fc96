/*
 * Builds an answer in one rapidjson document that starts with the envelope and is written out by
 * json(). Names, texts and copied members go into that document's allocator, so the sources may
 * disappear before the answer is written.
 */
#include "tools/demo-server/PeopleAnswer.h"

#include <limits>

#include "tools/demo-server/JsonText.h"

namespace tv::demo {

PeopleAnswer::PeopleAnswer(const std::string& message) {
    m_document.SetObject();
    add(m_document, "responseCode", 1);
    add(m_document, "responseMsg", message);
}

Answer PeopleAnswer::json() const { return Answer::json(JsonText::write(m_document)); }

void PeopleAnswer::add(rapidjson::Value& object, const char* name, const std::string& text) {
    rapidjson::Value value(text.c_str(), static_cast<rapidjson::SizeType>(text.size()),
                           allocator());
    add(object, name, value);
}

void PeopleAnswer::add(rapidjson::Value& object, const char* name, int number) {
    rapidjson::Value value(number);
    add(object, name, value);
}

void PeopleAnswer::add(rapidjson::Value& object, const char* name, double number) {
    rapidjson::Value value(number);
    add(object, name, value);
}

// Removes an old member first, because AddMember would leave two of the same name. Removal puts
// the last member in the gap: adding a again to a, b, c gives c, b, a. The value is moved from and
// is null afterwards.
void PeopleAnswer::add(rapidjson::Value& object, const char* name, rapidjson::Value& value) {
    object.RemoveMember(name);
    object.AddMember(rapidjson::Value(name, allocator()), value, allocator());
}

// A missing source member leaves the target as it was.
void PeopleAnswer::copy(rapidjson::Value& object, const rapidjson::Value& from, const char* name) {
    const auto found = from.FindMember(name);
    if (found == from.MemberEnd()) return;
    rapidjson::Value value(found->value, allocator());
    add(object, name, value);
}

std::optional<int> PeopleAnswer::intMember(const RoadCall& call, const char* name) {
    const std::optional<long long> value = call.request.integerMember(name);
    // Without the range check, 3000000000 would be cast to a different number.
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

double PeopleAnswer::numberOf(const rapidjson::Value& object, const char* name) {
    const auto found = object.FindMember(name);
    return found != object.MemberEnd() && found->value.IsNumber() ? found->value.GetDouble() : 0;
}

}  // namespace tv::demo
