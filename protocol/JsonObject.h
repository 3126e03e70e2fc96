#pragma once

#include <string>
#include <unordered_map>

#include "platform/engine/Value.h"

// A flat request body: key to integer, float, double or text, written as a one-level JSON object
// without white space. Member order is the map's iteration order and carries no meaning.
class JsonObject {
public:
    JsonObject() = default;

    void putInt(const std::string& key, int value);
    void putFloat(const std::string& key, float value);
    void putDouble(const std::string& key, double value);
    // A text that is one complete JSON array goes out as that array, unquoted.
    void putString(const std::string& key, std::string value);

    std::string getFormatStr() const;

    // Number forms shared with the form bodies: fixed point, 7 (float) or 16 (double) decimals,
    // always with a '.' whatever the locale.
    static std::string formatFloat(float value);
    static std::string formatDouble(double value);

    static std::string escape(const std::string& text);
    static bool isJsonArray(const std::string& text);

private:
    static void appendValue(std::string& out, const tv::Value& value);

    std::unordered_map<std::string, tv::Value> m_members{10};
};
