/*
 * Reads typed values out of one JSON object, turning a bad value into a fallback plus a recorded
 * message. Getters look their key up through member, check the JSON type and, on a mismatch, call
 * fail, which writes to an error string shared with the other objects of the same file. A caller
 * can therefore read a whole widget without testing between reads and check failed() at the end.
 * The JSON document must outlive these objects, as they hold a reference into it.
 */
#include "platform/ui/LayoutProperties.h"

#include <rapidjson/document.h>

#include <cmath>

namespace tv {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes exactly seven characters, with hex digits in either case: "#FF8000" gives 15 * 16 + 15 =
// 255, then 8 * 16 + 0 = 128, then 0. `out` is written after the three channels have parsed, so a
// bad text leaves it untouched.
bool parseColor(const std::string& text, Color3B& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    uint8_t channels[3];
    for (int i = 0; i < 3; ++i) {
        const int high = hexDigit(text[1 + 2 * i]);
        const int low = hexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return false;
        channels[i] = static_cast<uint8_t>(high * 16 + low);
    }
    out = {channels[0], channels[1], channels[2]};
    return true;
}

}  // namespace

LayoutProperties::LayoutProperties(const rapidjson::Value& object, std::string path,
                                   std::shared_ptr<std::string> error)
    : m_object(object), m_path(std::move(path)), m_error(std::move(error)) {}

void LayoutProperties::fail(const std::string& message) const {
    // An empty string means no error yet, so later messages, often consequences of the first, are
    // dropped.
    if (m_error->empty()) *m_error = m_path + ": " + message;
}

const rapidjson::Value* LayoutProperties::member(const char* key) const {
    // FindMember needs an object, so other JSON kinds count as having no keys. A key whose value
    // is null is found, and the getters then reject it as the wrong type.
    if (!m_object.IsObject()) return nullptr;
    auto found = m_object.FindMember(key);
    return found == m_object.MemberEnd() ? nullptr : &found->value;
}

bool LayoutProperties::has(const char* key) const { return member(key) != nullptr; }

std::string LayoutProperties::getString(const char* key, const std::string& fallback) const {
    const rapidjson::Value* value = member(key);
    if (!value) return fallback;
    if (!value->IsString()) {
        fail(std::string("\"") + key + "\" must be a text");
        return fallback;
    }
    // The explicit length keeps text with embedded zero characters whole.
    return std::string(value->GetString(), value->GetStringLength());
}

int LayoutProperties::getInt(const char* key, int fallback) const {
    const rapidjson::Value* value = member(key);
    if (!value) return fallback;
    // IsInt also refuses 3.0 and numbers outside the int range.
    if (!value->IsInt()) {
        fail(std::string("\"") + key + "\" must be a whole number");
        return fallback;
    }
    return value->GetInt();
}

float LayoutProperties::getFloat(const char* key, float fallback) const {
    const rapidjson::Value* value = member(key);
    if (!value) return fallback;
    if (!value->IsNumber() || !std::isfinite(value->GetDouble())) {
        fail(std::string("\"") + key + "\" must be a number");
        return fallback;
    }
    return value->GetFloat();
}

bool LayoutProperties::getBool(const char* key, bool fallback) const {
    const rapidjson::Value* value = member(key);
    if (!value) return fallback;
    if (!value->IsBool()) {
        fail(std::string("\"") + key + "\" must be true or false");
        return fallback;
    }
    return value->GetBool();
}

bool LayoutProperties::numbers(const char* key, float* out, int count) const {
    const rapidjson::Value* value = member(key);
    if (!value) return false;
    // The length is checked first, so the loop below cannot index past the end. `out` is filled
    // after the elements have passed, not while they are being checked.
    const bool shaped =
        value->IsArray() && value->Size() == static_cast<rapidjson::SizeType>(count);
    bool numeric = shaped;
    for (int i = 0; shaped && i < count; ++i) {
        numeric = numeric && (*value)[i].IsNumber() && std::isfinite((*value)[i].GetDouble());
    }
    if (!numeric) {
        fail(std::string("\"") + key + "\" must be an array of " + std::to_string(count) +
             " numbers");
        return false;
    }
    for (int i = 0; i < count; ++i) out[i] = (*value)[i].GetFloat();
    return true;
}

Vec2 LayoutProperties::getVec2(const char* key, Vec2 fallback) const {
    float v[2];
    return numbers(key, v, 2) ? Vec2(v[0], v[1]) : fallback;
}

Size LayoutProperties::getSize(const char* key, Size fallback) const {
    float v[2];
    if (!numbers(key, v, 2)) return fallback;
    // A zero side is accepted. Points and rects go through without this sign check.
    if (v[0] < 0 || v[1] < 0) {
        fail(std::string("\"") + key + "\" must not be negative");
        return fallback;
    }
    return Size(v[0], v[1]);
}

Rect LayoutProperties::getRect(const char* key, Rect fallback) const {
    float v[4];
    return numbers(key, v, 4) ? Rect(v[0], v[1], v[2], v[3]) : fallback;
}

Color3B LayoutProperties::getColor(const char* key, Color3B fallback) const {
    if (!has(key)) return fallback;
    const std::string text = getString(key);
    Color3B color;
    // failed() covers the whole file, so after an earlier problem elsewhere even a good colour
    // gives the fallback; the reader discards such a tree anyway.
    if (failed()) return fallback;
    if (!parseColor(text, color)) {
        fail(std::string("\"") + key + "\" must be a colour \"#RRGGBB\"");
        return fallback;
    }
    return color;
}

int LayoutProperties::getChoice(const char* key, const std::vector<std::string>& names,
                                int fallback) const {
    if (!has(key)) return fallback;
    const std::string text = getString(key);
    if (failed()) return fallback;
    // Callers cast the position to an enum: "vertical" in {"absolute", "relative", "vertical",
    // "horizontal"} gives 2. The match is case-sensitive.
    int index = 0;
    for (const std::string& name : names) {
        if (text == name) return index;
        ++index;
    }
    fail(std::string("unknown ") + key + " \"" + text + "\"");
    return fallback;
}

std::unique_ptr<LayoutProperties> LayoutProperties::getObject(const char* key) const {
    const rapidjson::Value* value = member(key);
    if (!value) return nullptr;
    if (!value->IsObject()) {
        fail(std::string("\"") + key + "\" must be an object");
        return nullptr;
    }
    // The nested path extends this one, as in "root/0/layoutParameter", and the shared error lets
    // a problem in there fail the whole file.
    return std::make_unique<LayoutProperties>(*value, m_path + "/" + key, m_error);
}

}  // namespace tv
