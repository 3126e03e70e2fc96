/*
 * Checks the JSON text a JsonObject writes, partly against exact strings and partly by parsing it
 * back with RapidJSON. Numbers have a fixed count of decimals whatever the locale, and texts are
 * quoted and escaped. The exception is a text that is itself one complete JSON array, which goes
 * out unquoted. Many tests therefore probe the line between such arrays and texts that only
 * resemble them.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "protocol/JsonObject.h"
#include "support/LogCapture.h"

namespace {

rapidjson::Document parse(const std::string& text) {
    rapidjson::Document doc;
    // Full precision makes parsed doubles correctly rounded, so the tests can compare them with
    // ==. Passing the length keeps the parser from relying on a terminating NUL.
    doc.Parse<rapidjson::kParseFullPrecisionFlag>(text.data(), text.size());
    return doc;
}

std::string onlyMember(const std::string& key, const std::string& value) {
    JsonObject object;
    object.putString(key, value);
    return object.getFormatStr();
}

TEST(JsonObjectFormat, EmptyObjectAndReplacedKeys) {
    JsonObject object;
    EXPECT_EQ(object.getFormatStr(), "{}");

    // A second put under the same key replaces the value, and with it the type, as the putInt
    // below shows. The key must not appear twice.
    object.putString("a", "first");
    object.putString("a", "second");
    EXPECT_EQ(object.getFormatStr(), "{\"a\":\"second\"}");
    object.putInt("a", 3);
    EXPECT_EQ(object.getFormatStr(), "{\"a\":3}");
    EXPECT_EQ(object.getFormatStr(), "{\"a\":3}") << "writing leaves the object unchanged";
}

struct NumberRow {
    const char* label;
    JsonObject object;
    const char* text;
};

TEST(JsonObjectFormat, NumberForms) {
    // Builds an object, lets the given function fill it and returns it, so that each row can be
    // written as one expression.
    auto with = [](auto put) {
        JsonObject object;
        put(object);
        return object;
    };
    // Floats get 7 decimals and doubles 16, without an exponent even for 1e10. 99.99f prints as
    // 99.9899979 because the nearest float lies slightly below 99.99. 1e-9f is smaller than the
    // last decimal and rounds to 0.0000000.
    const std::vector<NumberRow> rows = {
        {"zero", with([](JsonObject& o) { o.putInt("n", 0); }), "{\"n\":0}"},
        {"negative int", with([](JsonObject& o) { o.putInt("n", -42); }), "{\"n\":-42}"},
        {"int min", with([](JsonObject& o) { o.putInt("n", std::numeric_limits<int>::min()); }),
         "{\"n\":-2147483648}"},
        {"int max", with([](JsonObject& o) { o.putInt("n", std::numeric_limits<int>::max()); }),
         "{\"n\":2147483647}"},
        {"float 1.5", with([](JsonObject& o) { o.putFloat("n", 1.5f); }), "{\"n\":1.5000000}"},
        {"float -2", with([](JsonObject& o) { o.putFloat("n", -2.0f); }), "{\"n\":-2.0000000}"},
        {"float 0.1", with([](JsonObject& o) { o.putFloat("n", 0.1f); }), "{\"n\":0.1000000}"},
        {"float -0.5", with([](JsonObject& o) { o.putFloat("n", -0.5f); }), "{\"n\":-0.5000000}"},
        {"float 99.99", with([](JsonObject& o) { o.putFloat("n", 99.99f); }), "{\"n\":99.9899979}"},
        {"float 1e10", with([](JsonObject& o) { o.putFloat("n", 1e10f); }),
         "{\"n\":10000000000.0000000}"},
        {"float below resolution", with([](JsonObject& o) { o.putFloat("n", 1e-9f); }),
         "{\"n\":0.0000000}"},
        {"double 0.1", with([](JsonObject& o) { o.putDouble("n", 0.1); }),
         "{\"n\":0.1000000000000000}"},
        {"double third", with([](JsonObject& o) { o.putDouble("n", 1.0 / 3.0); }),
         "{\"n\":0.3333333333333333}"},
        {"double -2.5", with([](JsonObject& o) { o.putDouble("n", -2.5); }),
         "{\"n\":-2.5000000000000000}"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.object.getFormatStr(), row.text) << row.label;
    }
}

TEST(JsonObjectFormat, ExtremeNumbersStayValidJson) {
    JsonObject object;
    object.putFloat("fmax", std::numeric_limits<float>::max());
    object.putDouble("dmax", -std::numeric_limits<double>::max());
    object.putDouble("dmin", std::numeric_limits<double>::denorm_min());
    // Without an exponent the largest double takes 309 digits before the point, so a short fixed
    // buffer would not hold it. The text must still parse.
    const rapidjson::Document doc = parse(object.getFormatStr());
    ASSERT_FALSE(doc.HasParseError()) << object.getFormatStr();
    EXPECT_EQ(static_cast<float>(doc["fmax"].GetDouble()), std::numeric_limits<float>::max());
    EXPECT_EQ(doc["dmax"].GetDouble(), -std::numeric_limits<double>::max());
    // The smallest double, about 4.9e-324, vanishes in 16 decimals and comes back as zero.
    EXPECT_EQ(doc["dmin"].GetDouble(), 0.0);
}

TEST(JsonObjectFormat, NonFiniteNumbersAreWrittenAsNull) {
    tvtest::expectLog("non-finite number");
    JsonObject object;
    object.putFloat("nan", std::nanf(""));
    object.putDouble("inf", std::numeric_limits<double>::infinity());
    object.putFloat("ninf", -std::numeric_limits<float>::infinity());
    const rapidjson::Document doc = parse(object.getFormatStr());
    ASSERT_FALSE(doc.HasParseError()) << object.getFormatStr();
    // JSON has no notation for NaN or infinity, so writing them as they are would spoil the whole
    // document. null keeps the member and leaves the rest readable.
    EXPECT_TRUE(doc["nan"].IsNull());
    EXPECT_TRUE(doc["inf"].IsNull());
    EXPECT_TRUE(doc["ninf"].IsNull());
}

TEST(JsonObjectFormat, ManyMembersParseBackUnchanged) {
    JsonObject object;
    object.putInt("userId", 1024);
    object.putInt("page", -1);
    object.putFloat("money", 12.5f);
    object.putFloat("price", 1.99f);
    object.putDouble("lat", 31.2304);
    object.putString("name", "\xe5\xbc\xa0\xe4\xb8\x89");
    object.putString("list", "[{\"a\":1},{\"b\":[2,3]}]");
    object.putString("empty", "");
    const std::string text = object.getFormatStr();
    // None of the values put in contains a blank, so one found here would come from the writer.
    EXPECT_EQ(text.find_first_of(" \t\r\n"), std::string::npos) << text;

    const rapidjson::Document doc = parse(text);
    ASSERT_FALSE(doc.HasParseError()) << text;
    ASSERT_TRUE(doc.IsObject());
    EXPECT_EQ(doc.MemberCount(), 8u);
    EXPECT_EQ(doc["userId"].GetInt(), 1024);
    EXPECT_EQ(doc["page"].GetInt(), -1);
    EXPECT_EQ(static_cast<float>(doc["money"].GetDouble()), 12.5f);
    EXPECT_EQ(static_cast<float>(doc["price"].GetDouble()), 1.99f);
    // 16 decimals give this value 18 significant digits. 17 are enough to bring a double back
    // exactly.
    EXPECT_EQ(doc["lat"].GetDouble(), 31.2304);
    EXPECT_STREQ(doc["name"].GetString(), "\xe5\xbc\xa0\xe4\xb8\x89");
    // It was put in as a text, but as a complete array it goes out unquoted and parses as an
    // array.
    ASSERT_TRUE(doc["list"].IsArray());
    EXPECT_EQ(doc["list"][1]["b"][1].GetInt(), 3);
    EXPECT_STREQ(doc["empty"].GetString(), "");
}

std::string allControlCharacters() {
    std::string text;
    // Starts at 1 because NUL has a row of its own in the table below.
    for (int c = 1; c < 32; ++c) text += static_cast<char>(c);
    return text;
}

// Texts that must come back as the same text; none of them is one complete JSON array.
TEST(JsonObjectStrings, QuotedTextsRoundTrip) {
    // Many of the later rows begin with "[" and end with "]", so a look at the first and last
    // character alone would take them for arrays. "[1][2]" is two arrays, "[1,]" has a comma too
    // many, and "[1] " fails because of the blank at its end. Written without quotes, several of
    // them would break the document around them.
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"empty", ""},
        {"quote", "say \"hi\""},
        {"backslash", "C:\\dir\\"},
        {"line break", "a\nb\r\n"},
        {"controls", allControlCharacters()},
        {"embedded NUL", std::string("a\0b", 3)},
        {"DEL", "\x7f"},
        {"chinese", "\xe7\xbd\x91\xe7\xbb\x9c\xe5\xbb\xb6\xe6\x97\xb6"},
        {"invalid UTF-8 passes through", "\xff\xfe\xe4"},
        {"lone [", "["},
        {"lone ]", "]"},
        {"[a", "[a"},
        {"a]", "a]"},
        {"two arrays", "[1]x[2]"},
        {"adjacent arrays", "[1][2]"},
        {"array then space", "[1] "},
        {"NUL between arrays", std::string("[1]\0[2]", 7)},
        {"unbalanced", "[[1]"},
        {"not JSON inside", "[a,b]"},
        {"trailing comma", "[1,]"},
        {"single quotes", "['a']"},
        {"object", "{\"a\":1}"},
        {"raw control in string", "[\"a\nb\"]"},
        {"quote breaking out", "[\"],\"x\":\"]"},
        {"comment", "[1/*c*/]"},
        {"NaN", "[NaN]"},
    };
    for (const auto& [label, value] : rows) {
        const std::string text = onlyMember("k", value);
        const rapidjson::Document doc = parse(text);
        ASSERT_FALSE(doc.HasParseError()) << label << ": " << text;
        ASSERT_EQ(doc.MemberCount(), 1u) << label;
        // Proves that the value was quoted. A text mistaken for an array would not arrive as a
        // string.
        ASSERT_TRUE(doc["k"].IsString()) << label << ": " << text;
        // The length is passed because the row with the embedded NUL would otherwise be cut to
        // "a".
        EXPECT_EQ(std::string(doc["k"].GetString(), doc["k"].GetStringLength()), value) << label;
    }
}

TEST(JsonObjectStrings, EscapesFollowRfc8259) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"\"", "\\\""},
        {"\\", "\\\\"},
        {"\b", "\\b"},
        {"\f", "\\f"},
        {"\n", "\\n"},
        {"\r", "\\r"},
        {"\t", "\\t"},
        {std::string(1, '\0'), "\\u0000"},
        {"\x01", "\\u0001"},
        {"\x1f", "\\u001f"},
        {"/", "/"},
        {"\x7f", "\x7f"},
        {"\xe4\xbd\xa0", "\xe4\xbd\xa0"},
    };
    for (const auto& [raw, escaped] : rows) {
        EXPECT_EQ(JsonObject::escape(raw), escaped);
    }
    // Keys are escaped by the same rules as values.
    EXPECT_EQ(onlyMember("k\"ey", "v"), "{\"k\\\"ey\":\"v\"}");
}

TEST(JsonObjectStrings, CompleteArraysGoOutUnquoted) {
    const std::vector<std::string> rows = {
        "[]",      "[ ]",           "[1,2]",   "[\"a\",\"b\"]",      "[[],[[]]]", "[{\"k\":\"v\"}]",
        "[1,\n2]", "[\"\\u4f60\"]", "[\"]\"]", "[\"\xe4\xbd\xa0\"]",
    };
    for (const auto& value : rows) {
        const std::string text = onlyMember("list", value);
        EXPECT_EQ(text, "{\"list\":" + value + "}");
        const rapidjson::Document doc = parse(text);
        ASSERT_FALSE(doc.HasParseError()) << text;
        EXPECT_TRUE(doc["list"].IsArray()) << text;
    }
}

TEST(JsonObjectStrings, DeepNestingIsCheckedWithoutRecursion) {
    // A check that called itself for each level could exhaust the stack at this depth. The result
    // is compared as text and not passed to parse(), since RapidJSON's default parser recurses
    // too.
    const size_t depth = 200000;
    const std::string nested = std::string(depth, '[') + std::string(depth, ']');
    EXPECT_TRUE(JsonObject::isJsonArray(nested));
    EXPECT_EQ(onlyMember("k", nested), "{\"k\":" + nested + "}");

    // With a single closing bracket the text is no array and is quoted. Brackets need no escape,
    // so it stays the same between the quotes.
    const std::string unbalanced = std::string(depth, '[') + "]";
    EXPECT_FALSE(JsonObject::isJsonArray(unbalanced));
    EXPECT_EQ(onlyMember("k", unbalanced), "{\"k\":\"" + unbalanced + "\"}");
}

// A numpunct facet that writes a decimal comma, as many locales do.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits, so a stream that used this locale would write 1234567 as 1.234.567,
    // which is not a JSON number.
    std::string do_grouping() const override { return "\3"; }
};

class JsonObjectLocale : public testing::Test {
protected:
    void SetUp() override {
        // A null name only asks for the current locale. The answer is copied into a string because
        // a later setlocale call may overwrite its buffer.
        m_savedC = std::setlocale(LC_ALL, nullptr);
        // Any comma-decimal C locale that happens to be installed; otherwise the C++ facet alone.
        for (const char* name :
             {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE", "fr_FR", "C.UTF-8"}) {
            // Stops at the first locale that is installed. C.UTF-8 comes last and keeps the
            // decimal point.
            if (std::setlocale(LC_ALL, name)) break;
        }
        // The new locale object owns the facet and deletes it. Having a custom facet, it has no
        // name, so making it global leaves the C locale chosen above in place.
        m_savedCpp = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    }
    void TearDown() override {
        // Restoring a named C++ locale also sets the C locale, so the saved C locale has to be
        // restored after it.
        std::locale::global(m_savedCpp);
        std::setlocale(LC_ALL, m_savedC.c_str());
    }
    std::string m_savedC;
    std::locale m_savedCpp;
};

TEST_F(JsonObjectLocale, NumbersKeepTheDecimalPoint) {
    JsonObject object;
    object.putFloat("f", 1234.5f);
    object.putDouble("d", -0.25);
    object.putInt("i", 1234567);
    // A comma as decimal sign would split 1234.5 in two and make the document invalid. The parse
    // is the first check, and the exact texts below confirm the digits.
    const rapidjson::Document doc = parse(object.getFormatStr());
    ASSERT_FALSE(doc.HasParseError())
        << object.getFormatStr() << " under C locale " << std::setlocale(LC_ALL, nullptr);
    EXPECT_EQ(doc["i"].GetInt(), 1234567);
    EXPECT_EQ(JsonObject::formatFloat(1234.5f), "1234.5000000");
    EXPECT_EQ(JsonObject::formatDouble(-0.25), "-0.2500000000000000");
}

}  // namespace
