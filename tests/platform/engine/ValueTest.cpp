/*
 * Checks how a Value of each type reads as every other type, and how Values copy and compare. The
 * conversions are rows of one table, each naming the type and all the results expected of a single
 * value. Numbers beyond the range of the target and copies that must not share content have tests
 * of their own.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "platform/engine/Value.h"

namespace {

using tv::Value;
using Type = tv::Value::Type;

struct ConversionRow {
    Value value;
    Type type;
    int asInt;
    double asDouble;
    bool asBool;
    std::string asString;
};

TEST(Value, ConvertsBetweenAllTypes) {
    // Text read as an integer stops at the first character that does not fit, while the double
    // reading takes the exponent too: "-4.5e1" gives -4 and -45.0. In the same way "1e-400" is 1
    // as an integer but underflows to 0.0. Integers out of range stick to INT_MAX or INT_MIN. Text
    // is false when it is empty, "0" or "false", and other words such as "abc" are true although
    // their number is 0. A null character pointer makes an empty String, not a Null.
    const ConversionRow rows[] = {
        {Value(), Type::Null, 0, 0.0, false, ""},
        {Value(42), Type::Integer, 42, 42.0, true, "42"},
        {Value(-7), Type::Integer, -7, -7.0, true, "-7"},
        {Value(0), Type::Integer, 0, 0.0, false, "0"},
        {Value(1.5f), Type::Float, 1, 1.5, true, "1.5"},
        {Value(-2.75), Type::Double, -2, -2.75, true, "-2.75"},
        {Value(0.1), Type::Double, 0, 0.1, true, "0.1"},
        {Value(0.0), Type::Double, 0, 0.0, false, "0"},
        {Value(1e20), Type::Double, INT_MAX, 1e20, true, "1e+20"},
        {Value(-1e20f), Type::Float, INT_MIN, static_cast<double>(-1e20f), true, "-1e+20"},
        {Value(true), Type::Boolean, 1, 1.0, true, "true"},
        {Value(false), Type::Boolean, 0, 0.0, false, "false"},
        {Value("123"), Type::String, 123, 123.0, true, "123"},
        {Value(" 12abc"), Type::String, 12, 12.0, true, " 12abc"},
        {Value("+8"), Type::String, 8, 8.0, true, "+8"},
        {Value("3.75"), Type::String, 3, 3.75, true, "3.75"},
        {Value("-4.5e1"), Type::String, -4, -45.0, true, "-4.5e1"},
        {Value("abc"), Type::String, 0, 0.0, true, "abc"},
        {Value(""), Type::String, 0, 0.0, false, ""},
        {Value("0"), Type::String, 0, 0.0, false, "0"},
        {Value("false"), Type::String, 0, 0.0, false, "false"},
        {Value("99999999999"), Type::String, INT_MAX, 99999999999.0, true, "99999999999"},
        {Value("-99999999999999999999"), Type::String, INT_MIN, -1e20, true,
         "-99999999999999999999"},
        {Value("1e-400"), Type::String, 1, 0.0, true, "1e-400"},
        {Value(std::string("中文")), Type::String, 0, 0.0, true, "中文"},
        {Value(static_cast<const char*>(nullptr)), Type::String, 0, 0.0, false, ""},
    };
    for (const ConversionRow& row : rows) {
        SCOPED_TRACE("value " + row.asString);
        EXPECT_EQ(row.value.type(), row.type);
        EXPECT_EQ(row.value.asInt(), row.asInt);
        EXPECT_DOUBLE_EQ(row.value.asDouble(), row.asDouble);
        // The float has no column of its own: it must equal the expected double narrowed to float.
        EXPECT_FLOAT_EQ(row.value.asFloat(), static_cast<float>(row.asDouble));
        EXPECT_EQ(row.value.asBool(), row.asBool);
        EXPECT_EQ(row.value.asString(), row.asString);
        EXPECT_EQ(row.value.isNull(), row.type == Type::Null);
    }
}

TEST(Value, OutOfRangeTextAndNonFiniteNumbersNeverOverflow) {
    EXPECT_TRUE(std::isinf(Value("1e400").asDouble()));
    EXPECT_EQ(Value("1e400").asInt(), 1);  // integer reading stops at the exponent
    // Casting NaN or infinity to int is undefined in C++, so these results have to be chosen
    // explicitly.
    EXPECT_EQ(Value(std::nan("")).asInt(), 0);
    EXPECT_EQ(Value(HUGE_VAL).asInt(), INT_MAX);
    EXPECT_EQ(Value(-HUGE_VALF).asInt(), INT_MIN);
    EXPECT_EQ(Value(1e300).asFloat(), HUGE_VALF);
}

TEST(Value, CopiesAreIndependentAndCompareByTypeAndContent) {
    Value text("wardrobe");
    Value copy = text;
    EXPECT_EQ(copy, text);
    // The assignment changes the type as well as the content, and the copy made before must notice
    // neither.
    text = Value(5);
    EXPECT_EQ(copy.asString(), "wardrobe");
    EXPECT_EQ(text.asInt(), 5);

    Value moved = std::move(copy);
    EXPECT_EQ(moved.asString(), "wardrobe");

    // Equality looks at the type first: these pairs would match after conversion, yet they differ.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value(true));
    EXPECT_NE(Value("1"), Value(1));
    EXPECT_EQ(Value(), Value());

    tv::ValueVector list{Value(1), Value("two"), Value(3.5f)};
    tv::ValueVector other = list;
    other[1] = Value("changed");
    EXPECT_EQ(list[1].asString(), "two");
    EXPECT_EQ(other.size(), 3u);
    EXPECT_NE(list, other);
}

}  // namespace
