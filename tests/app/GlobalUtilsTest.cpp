/*
 * Pins down the edge cases of the shared helpers for UTF-8 text, splitting, file names, JSON
 * fields and time. Most tests walk a table and print the row's label or input on failure. The JSON
 * tests read one document parsed afresh for each test, and the time tests replace the process-wide
 * clock source with a fixed reading, which has to be undone after each of them.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/GlobalUtils.h"
#include "platform/engine/Clock.h"

namespace {

// Three Chinese characters, three bytes each.
const std::string kChinese = "\xe4\xbd\xa0\xe5\xa5\xbd\xe5\x90\x97";

struct Utf8Row {
    const char* label;
    std::string text;
    int length;
};

TEST(GlobalUtilsUtf8, CountsCharactersAndStaysInsideTruncatedOrInvalidText) {
    // The lead byte alone decides how many bytes a character takes, and the step is clamped to the
    // end of the text. In the "lead swallows" row 0xe4 claims three bytes, itself plus "ab", and
    // "c" is the second character. 0xfe claims seven, so the "z" after it counts separately. A
    // continuation byte with no lead counts as one character.
    const std::vector<Utf8Row> rows = {
        {"empty", "", 0},
        {"ascii", "ab", 2},
        {"three CJK", kChinese, 3},
        {"mixed",
         "a\xe4\xbd\xa0"
         "b",
         3},
        {"four-byte emoji", "\xf0\x9f\x98\x80x", 2},
        {"stray continuation bytes",
         "\x80\xbf"
         "a",
         3},
        {"truncated lead at end", "a\xe4\xbd", 2},
        {"lone lead at end", "\xf0", 1},
        {"lead swallows following bytes",
         "\xe4"
         "ab"
         "c",
         2},
        {"0xff lead past the end",
         "\xff"
         "a",
         1},
        {"0xfe lead, exactly 7 bytes",
         std::string("\xfe"
                     "123456") +
             "z",
         2},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(getUtf8Len(row.text), row.length) << row.label;
    }
}

struct PrefixRow {
    const char* label;
    std::string text;
    int n;
    std::string prefix;
};

TEST(GlobalUtilsUtf8, PrefixCutsAtCharacterBoundariesAndNeverPastTheEnd) {
    // The count is in characters and the cut in bytes: two of the three Chinese characters end at
    // byte 6. The prefix steps through the text as the length count does, so a broken sequence at
    // the end is kept whole rather than split. Zero and negative counts give an empty prefix.
    const std::vector<PrefixRow> rows = {
        {"two of three CJK", kChinese, 2, kChinese.substr(0, 6)},
        {"more than there are", kChinese, 5, kChinese},
        {"one ascii", "abc", 1, "a"},
        {"zero characters", "abc", 0, ""},
        {"negative", "abc", -3, ""},
        {"empty text", "", 4, ""},
        {"truncated sequence kept whole", "a\xe4\xbd", 2, "a\xe4\xbd"},
        {"0xff lead clamped to the end",
         "x\xff"
         "ab",
         2,
         "x\xff"
         "ab"},
        {"stray continuation is one step",
         "\x80"
         "ab",
         2,
         "\x80"
         "a"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(getUtf8(row.text, row.n), row.prefix) << row.label;
    }
}

TEST(GlobalUtilsUtf8, PrefixOfTextWithEmbeddedNulKeepsTheNul) {
    // The explicit length is needed, since building the string from the bare literal would stop at
    // the NUL and leave only "a".
    const std::string text("a\0b", 3);
    EXPECT_EQ(getUtf8Len(text), 3);
    EXPECT_EQ(getUtf8(text, 2), std::string("a\0", 2));
}

struct SplitRow {
    std::string text;
    std::string separator;
    std::vector<std::string> pieces;
};

TEST(GlobalUtilsText, SplitKeepsEmptyPiecesAndTheRest) {
    // A separator at either end, or two in a row, yields an empty piece, so n matches always give
    // n + 1 pieces. Matching runs left to right and resumes after the match: "a,,,b" split on ",,"
    // leaves ",b". An empty separator matches nothing and returns the text whole.
    const std::vector<SplitRow> rows = {
        {"", ".", {""}},
        {"a", ".", {"a"}},
        {".", ".", {"", ""}},
        {"a.b.", ".", {"a", "b", ""}},
        {".a", ".", {"", "a"}},
        {"a..b", ".", {"a", "", "b"}},
        {"a,,b,,", ",,", {"a", "b", ""}},
        {"a,,,b", ",,", {"a", ",b"}},
        {"ab", "abc", {"ab"}},
        {"x\xe4\xbd\xa0y\xe4\xbd\xa0", "\xe4\xbd\xa0", {"x", "y", ""}},
        {"a.b", "", {"a.b"}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(splitStr(row.text, row.separator), row.pieces)
            << "'" << row.text << "' / '" << row.separator << "'";
    }
}

TEST(GlobalUtilsText, UrlBecomesFileNameWithoutColonsOrSlashes) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"http://img.example.com:8080/a/b.png", "http___img.example.com_8080_a_b.png"},
        {"", ""},
        {"plain.jpg", "plain.jpg"},
        {"//::", "____"},
        {"http://h/\xe4\xbd\xa0.png?x=1", "http___h_\xe4\xbd\xa0.png?x=1"},
    };
    // The pair is copied on purpose, because the function rewrites its argument in place and the
    // rows are const. Each colon or slash becomes one underscore, so "://" turns into three.
    for (auto [url, name] : rows) {
        Url2Filename(url);
        EXPECT_EQ(url, name);
    }
}

TEST(GlobalUtilsText, A2uPassesUtf8ThroughAndToleratesNull) {
    EXPECT_EQ(a2u("\xe7\xbd\x91\xe7\xbb\x9c"), "\xe7\xbd\x91\xe7\xbb\x9c");
    EXPECT_EQ(a2u(nullptr), "");
}

class GlobalUtilsJson : public testing::Test {
protected:
    void SetUp() override {
        // The numbers sit on the edges the readers must tell apart: "neg" and "max" are the limits
        // of a 32-bit int, "big" is one past them, and "over" exceeds what a float can hold.
        const char* text = R"({"int":7,"neg":-2147483648,"max":2147483647,"big":2147483648,
            "huge":123456789012345678901234567890,"tiny":1e-300,"over":1e300,"ufloat":18446744073709551615,
            "frac":12.5,"whole":12,"exp":1e2,"zeroFrac":5.0,"t":true,"f":false,"digits":"7",
            "empty":"","text":"\u4f60\u597d","nul":"a\u0000b","null":null,"arr":[1],"obj":{"int":1}})";
        // A fatal failure here keeps the test body from running on a document that did not parse.
        ASSERT_FALSE(m_doc.Parse(text).HasParseError());
    }
    rapidjson::Document m_doc;
};

TEST_F(GlobalUtilsJson, IntReader) {
    // The way a number is written matters: 5.0 and 1e2 are whole in value but give the default, as
    // does anything outside int. Booleans read as 1 and 0, while digits inside a string are not
    // converted.
    const std::vector<std::pair<const char*, int>> rows = {
        {"int", 7},
        {"neg", std::numeric_limits<int>::min()},
        {"max", std::numeric_limits<int>::max()},
        {"big", -1},
        {"huge", -1},
        {"frac", -1},
        {"zeroFrac", -1},
        {"exp", -1},
        {"whole", 12},
        {"t", 1},
        {"f", 0},
        {"digits", -1},
        {"empty", -1},
        {"null", -1},
        {"arr", -1},
        {"obj", -1},
        {"missing", -1},
    };
    for (const auto& [name, expected] : rows) {
        EXPECT_EQ(getJson(m_doc, name, -1), expected) << name;
    }
}

TEST_F(GlobalUtilsJson, TextReader) {
    // An empty string counts as absent and gives the default. Numbers are not turned into text,
    // and an embedded NUL does not shorten the result.
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"text", "\xe4\xbd\xa0\xe5\xa5\xbd"},
        {"digits", "7"},
        {"nul", std::string("a\0b", 3)},
        {"empty", "dflt"},
        {"int", "dflt"},
        {"frac", "dflt"},
        {"t", "dflt"},
        {"null", "dflt"},
        {"arr", "dflt"},
        {"missing", "dflt"},
    };
    for (const auto& [name, expected] : rows) {
        EXPECT_EQ(getJson(m_doc, name, "dflt"), expected) << name;
    }
    // The cast gives the null default the text type; the result is then an empty string.
    EXPECT_EQ(getJson(m_doc, "missing", static_cast<const char*>(nullptr)), "");
}

TEST_F(GlobalUtilsJson, FloatReaderTakesEveryNumberInRange) {
    // Unlike the int reader, this one accepts any notation and integers beyond int, rounded to the
    // nearest float. 1e-300 underflows to 0, which is still a value, but 1e300 gives the default.
    const std::vector<std::pair<const char*, float>> rows = {
        {"frac", 12.5f},
        {"whole", 12.0f},
        {"exp", 100.0f},
        {"zeroFrac", 5.0f},
        {"int", 7.0f},
        {"neg", -2147483648.0f},
        {"big", 2147483648.0f},
        {"ufloat", 18446744073709551615.0f},
        {"huge", 1.2345679e29f},
        {"tiny", 0.0f},
        {"over", -3.0f},
        {"digits", -3.0f},
        {"t", -3.0f},
        {"null", -3.0f},
        {"arr", -3.0f},
        {"obj", -3.0f},
        {"missing", -3.0f},
    };
    for (const auto& [name, expected] : rows) {
        EXPECT_FLOAT_EQ(getJson(m_doc, name, -3.0f), expected) << name;
    }
}

TEST_F(GlobalUtilsJson, ReadersOnNonObjectsGiveTheDefault) {
    const rapidjson::Value& array = m_doc["arr"];
    EXPECT_EQ(getJson(array, "int", 9), 9);
    EXPECT_EQ(getJson(array, "int", "d"), "d");
    EXPECT_FLOAT_EQ(getJson(array, "int", 1.5f), 1.5f);
    EXPECT_EQ(getJson(m_doc["null"], "x", 4), 4);
    EXPECT_EQ(getJson(m_doc, nullptr, 4), 4);
    // The nested object has its own "int", so the answer is 1 and not the 7 of the outer one.
    EXPECT_EQ(getJson(m_doc["obj"], "int", 4), 1);
}

class GlobalUtilsTime : public testing::Test {
protected:
    // The source is static, so a fixed time left in place would leak into later tests.
    void TearDown() override { tv::Clock::setSource({}); }
    void setNow(int64_t ms) {
        // Captured by value, because the clock calls this after setNow has returned.
        tv::Clock::setSource([ms] { return ms; });
    }
};

TEST_F(GlobalUtilsTime, ReadingsWrapModulo2To32) {
    // 4294967296 is 2 to the 32nd, so that reading starts again at 0 and 17 ms later it is 17.
    const std::vector<std::pair<int64_t, uint32_t>> rows = {
        {0, 0u},
        {1234, 1234u},
        {4294967295LL, 4294967295u},
        {4294967296LL, 0u},
        {4294967296LL + 17, 17u},
        {1700000000123LL, static_cast<uint32_t>(1700000000123LL % 4294967296LL)},
    };
    for (const auto& [ms, reading] : rows) {
        setNow(ms);
        EXPECT_EQ(Sys_GetTime(), reading) << ms;
    }
}

TEST_F(GlobalUtilsTime, DifferencesStayRightAcrossTheWrap) {
    struct Row {
        int64_t first;
        int64_t second;
        uint32_t elapsed;
    };
    // Unsigned subtraction cancels the wrap. In the second row the readings are 4294964295 and
    // 5000, and their difference modulo 2^32 is 8001. The third row crosses the signed 32-bit
    // limit instead.
    const std::vector<Row> rows = {
        {1000, 9000, 8000},
        {4294967295LL - 3000, 4294967295LL + 5001, 8001},
        {2147483647LL - 10, 2147483647LL + 10, 20},
        {1700000000000LL, 1700000008000LL, 8000},
    };
    for (const auto& row : rows) {
        setNow(row.first);
        const uint32_t before = Sys_GetTime();
        setNow(row.second);
        EXPECT_EQ(Sys_TimeDiff(Sys_GetTime(), before), row.elapsed) << row.first;
    }
}

TEST_F(GlobalUtilsTime, SecondsFollowTheClockPast2038) {
    setNow(1700000000999LL);
    EXPECT_EQ(Sys_GetSec(), 1700000000);
    setNow(4102444800000LL);  // 2100-01-01
    EXPECT_EQ(Sys_GetSec(), 4102444800LL);
    // One millisecond before the epoch belongs to second -1: the division rounds down, where
    // truncation would give 0.
    setNow(-1);
    EXPECT_EQ(Sys_GetSec(), -1);
}

TEST_F(GlobalUtilsTime, WallClockReadingMatchesTheClock) {
    const uint32_t before = static_cast<uint32_t>(tv::Clock::nowMilliseconds());
    const uint32_t reading = Sys_GetTime();
    Sys_Sleep(2);
    // A negative sleep has to return for the test to go on.
    Sys_Sleep(-5);
    EXPECT_LE(Sys_TimeDiff(reading, before), 1000u);
    EXPECT_GE(Sys_TimeDiff(Sys_GetTime(), reading), 2u);
}

}  // namespace
