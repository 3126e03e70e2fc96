/*
 * Collects named values and writes them as one JSON object. The put methods store typed values,
 * and getFormatStr walks them, escaping each key and letting appendValue choose the form by type.
 * Numbers go out in fixed point with a set count of decimals, and text goes out quoted unless it
 * is itself a complete JSON array.
 */
#include "protocol/JsonObject.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/engine/Log.h"

namespace {

// Fixed-point text of a finite number; JSON has no form for NaN or infinity, so those are null.
template <typename T>
std::string fixedText(T value, int decimals) {
    if (!std::isfinite(value)) {
        tv::Log::warning("JsonObject: non-finite number written as null");
        return "null";
    }
    // With a sign, the point and the 16 decimals formatDouble asks for, that makes 327 characters,
    // so the conversion fits. Asking for many more decimals would need a larger buffer.
    char buffer[400];  // the widest double in fixed point needs 309 digits plus the decimals
    // Not affected by the locale, so the decimal separator stays a point, as JSON requires. 1.5
    // with 7 decimals gives 1.5000000.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

}  // namespace

// As with the other put methods, a second value under the same key replaces the first, whatever
// its type.
void JsonObject::putInt(const std::string& key, int value) { m_members[key] = tv::Value(value); }

void JsonObject::putFloat(const std::string& key, float value) {
    m_members[key] = tv::Value(value);
}

void JsonObject::putDouble(const std::string& key, double value) {
    m_members[key] = tv::Value(value);
}

void JsonObject::putString(const std::string& key, std::string value) {
    m_members[key] = tv::Value(std::move(value));
}

std::string JsonObject::getFormatStr() const {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : m_members) {
        // The comma goes before each member but the first, so none trails; without members the
        // result is "{}".
        if (!first) out += ',';
        first = false;
        out += '"';
        out += escape(key);
        out += "\":";
        appendValue(out, value);
    }
    out += '}';
    return out;
}

void JsonObject::appendValue(std::string& out, const tv::Value& value) {
    switch (value.type()) {
        case tv::Value::Type::Integer:
            out += std::to_string(value.asInt());
            return;
        case tv::Value::Type::Float:
            out += formatFloat(value.asFloat());
            return;
        case tv::Value::Type::Double:
            out += formatDouble(value.asDouble());
            return;
        default:
            break;
    }
    const std::string text = value.asString();
    // Lets a caller pass a ready-made array as a string: [1,2] goes out as an array, while the
    // broken [1,2 goes out as quoted text. Plain text that happens to be a valid array is also
    // written as one.
    if (isJsonArray(text)) {
        out += text;
        return;
    }
    out += '"';
    out += escape(text);
    out += '"';
}

// Smaller fractions are rounded away: 0.1 gives 0.1000000 and 0.00000001 gives 0.0000000.
std::string JsonObject::formatFloat(float value) { return fixedText(value, 7); }

std::string JsonObject::formatDouble(double value) { return fixedText(value, 16); }

std::string JsonObject::escape(const std::string& text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 2);
    for (const char c : text) {
        // Where char is signed, bytes of multi-byte UTF-8 characters are negative and would pass
        // the control character test below; as unsigned values they are 0x80 or more and go out
        // unchanged.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                continue;
            case '\\':
                out += "\\\\";
                continue;
            case '\b':
                out += "\\b";
                continue;
            case '\f':
                out += "\\f";
                continue;
            case '\n':
                out += "\\n";
                continue;
            case '\r':
                out += "\\r";
                continue;
            case '\t':
                out += "\\t";
                continue;
            default:
                break;
        }
        if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0f];
            continue;
        }
        out += c;
    }
    return out;
}

bool JsonObject::isJsonArray(const std::string& text) {
    // A cheap test that spares ordinary text the parse; the size check comes first because front()
    // and back() need a non-empty string.
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') return false;
    // The reader takes a NUL byte for the end of the input, so "[1]\0[2]" would pass as "[1]".
    if (std::memchr(text.data(), '\0', text.size()) != nullptr) return false;
    // Iterative SAX parsing: no DOM and no recursion, however deeply the text nests.
    rapidjson::MemoryStream stream(text.data(), text.size());
    // Accepts every parse event and keeps nothing, so only a syntax error can fail the parse.
    rapidjson::BaseReaderHandler<> ignore;
    rapidjson::Reader reader;
    // The reader also rejects anything after the first value, so [1],[2] fails although its first
    // and last characters fit.
    return !reader.Parse<rapidjson::kParseIterativeFlag>(stream, ignore).IsError();
}
