#pragma once

#include <string>
#include <variant>
#include <vector>

namespace tv {

// A small variant: null, int, float, double, bool or text. Every as* accessor converts from any
// type and never fails: out-of-range numbers clamp, text that is not a number reads as 0.
class Value {
public:
    enum class Type { Null, Integer, Float, Double, Boolean, String };

    Value() = default;
    Value(int v) : m_data(v) {}
    Value(float v) : m_data(v) {}
    Value(double v) : m_data(v) {}
    Value(bool v) : m_data(v) {}
    Value(const char* v) : m_data(std::string(v ? v : "")) {}
    Value(std::string v) : m_data(std::move(v)) {}

    Type type() const { return static_cast<Type>(m_data.index()); }
    bool isNull() const { return type() == Type::Null; }

    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    // Text is false when empty, "0" or "false"; numbers are false when zero.
    bool asBool() const;
    // Numbers are written in their shortest exact form ("1.5", not "1.500000"); bools as
    // "true"/"false"; null as "".
    std::string asString() const;

    bool operator==(const Value& other) const = default;

private:
    std::variant<std::monostate, int, float, double, bool, std::string> m_data;
};

using ValueVector = std::vector<Value>;

}  // namespace tv
