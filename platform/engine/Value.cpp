/*
 * Converts a stored value to the requested type, whatever type it holds. Each accessor switches on
 * type() and reads the matching alternative; strings go through the parsers above the accessors,
 * which yield 0 for text without a leading number. Conversions to a narrower type saturate, since
 * an out-of-range cast from floating point is undefined in C++.
 */
#include "platform/engine/Value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tv {

namespace {

// Truncates towards zero, so -2.7 becomes -2. NaN needs its own test because it fails both range
// comparisons and would reach the cast.
int clampToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

const char* skipSpaces(const char* p, const char* end) {
    while (p != end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
    return p;
}

// Leading number of a text ("12abc" -> 12); a text without one reads as 0.
double parseDouble(const std::string& s) {
    const char* end = s.data() + s.size();
    const char* p = skipSpaces(s.data(), end);
    // std::from_chars accepts a minus sign but neither a leading plus nor leading spaces, so both
    // are skipped by hand.
    if (p != end && *p == '+') ++p;
    double v = 0.0;
    const auto result = std::from_chars(p, end, v);
    // Out of range is an overflow (infinity) or an underflow (zero); strtod tells which.
    if (result.ec == std::errc::result_out_of_range)
        return std::strtod(std::string(p, result.ptr).c_str(), nullptr);
    return result.ec == std::errc() ? v : 0.0;
}

// Reads whole digits only: "3.9" gives 3 and "1e3" gives 1, although asDouble() reads the latter
// as 1000.
int parseInt(const std::string& s) {
    const char* end = s.data() + s.size();
    const char* p = skipSpaces(s.data(), end);
    if (p != end && *p == '+') ++p;
    long long v = 0;
    const auto result = std::from_chars(p, end, v);
    // Too large even for long long, so the sign alone decides which int limit is returned.
    if (result.ec == std::errc::result_out_of_range)
        return (p != end && *p == '-') ? std::numeric_limits<int>::min()
                                       : std::numeric_limits<int>::max();
    if (result.ec != std::errc()) return 0;
    // A value such as 3000000000 fits long long but not int and is clamped to the int maximum.
    // Doubles represent every int exactly, so the detour loses nothing within range.
    return clampToInt(static_cast<double>(v));
}

// Gives the fewest digits that read back as the same value of type T. Float and double need
// separate instances: 0.1f prints as "0.1", but widened to double it would show digits of its
// rounding error.
template <typename T>
std::string shortest(T v) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

}  // namespace

int Value::asInt() const {
    switch (type()) {
        case Type::Null:
            return 0;
        case Type::Integer:
            return std::get<int>(m_data);
        case Type::Float:
            return clampToInt(std::get<float>(m_data));
        case Type::Double:
            return clampToInt(std::get<double>(m_data));
        case Type::Boolean:
            return std::get<bool>(m_data) ? 1 : 0;
        case Type::String:
            return parseInt(std::get<std::string>(m_data));
    }
    return 0;
}

float Value::asFloat() const {
    // Returned directly, without a detour through double.
    if (type() == Type::Float) return std::get<float>(m_data);
    const double v = asDouble();
    // A double beyond float's range becomes an infinity instead of an undefined conversion.
    if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max())
        return v > 0 ? std::numeric_limits<float>::infinity()
                     : -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

double Value::asDouble() const {
    switch (type()) {
        case Type::Null:
            return 0.0;
        case Type::Integer:
            return std::get<int>(m_data);
        case Type::Float:
            return std::get<float>(m_data);
        case Type::Double:
            return std::get<double>(m_data);
        case Type::Boolean:
            return std::get<bool>(m_data) ? 1.0 : 0.0;
        case Type::String:
            return parseDouble(std::get<std::string>(m_data));
    }
    return 0.0;
}

bool Value::asBool() const {
    switch (type()) {
        case Type::Null:
            return false;
        case Type::Integer:
            return std::get<int>(m_data) != 0;
        case Type::Float:
            return std::get<float>(m_data) != 0.0f;
        case Type::Double:
            return std::get<double>(m_data) != 0.0;
        case Type::Boolean:
            return std::get<bool>(m_data);
        case Type::String: {
            const std::string& s = std::get<std::string>(m_data);
            // The comparison is exact, so "0.0", "False" and " 0" all count as true.
            return !(s.empty() || s == "0" || s == "false");
        }
    }
    return false;
}

std::string Value::asString() const {
    switch (type()) {
        case Type::Null:
            return std::string();
        case Type::Integer:
            return std::to_string(std::get<int>(m_data));
        case Type::Float:
            return shortest(std::get<float>(m_data));
        case Type::Double:
            return shortest(std::get<double>(m_data));
        case Type::Boolean:
            return std::get<bool>(m_data) ? "true" : "false";
        case Type::String:
            return std::get<std::string>(m_data);
    }
    return std::string();
}

}  // namespace tv
