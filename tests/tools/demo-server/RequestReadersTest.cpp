/*
 * Feeds bodies straight to the classes that take requests apart, without a server in between. The
 * multipart, form and JSON readers each fill a container passed by the caller and return false
 * with an error text when they refuse. The last test runs the whole request parser over damaged
 * input to show that it copes with anything.
 */
#include <gtest/gtest.h>

#include <random>

#include "tools/demo-server/FormDecoder.h"
#include "tools/demo-server/JsonMembers.h"
#include "tools/demo-server/MultipartReader.h"
#include "tools/demo-server/RequestParser.h"

namespace demotest {
namespace {

using tv::demo::FormDecoder;
using tv::demo::JsonMembers;
using tv::demo::Member;
using tv::demo::MultipartReader;
using tv::demo::RawRequest;
using tv::demo::RequestParser;

TEST(MultipartReader, FindsTheBoundaryInTheContentType) {
    struct Row {
        const char* type;
        const char* boundary;
    };
    // The type and the parameter name are matched without regard to case, blanks around the value
    // are dropped, and a quoted boundary may contain a semicolon. An empty result covers both a
    // missing boundary and a type that is not multipart, even if that type names one.
    const Row rows[] = {
        {"multipart/form-data; boundary=12345", "12345"},
        {"Multipart/Form-Data;boundary=\"a;b\"", "a;b"},
        {"multipart/form-data; charset=utf-8; BOUNDARY= x ", "x"},
        {"multipart/form-data", ""},
        {"text/plain; boundary=1", ""},
        {"", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.boundary, MultipartReader::boundaryOf(row.type)) << row.type;
}

TEST(MultipartReader, ReadsPreambleHeadersAndPaddingAndIgnoresTheEpilogue) {
    // The first delimiter has a blank and a tab after it, and its part spells the header name in
    // lower case; neither may matter. The quoted file name contains a semicolon that must not end
    // the parameter.
    const std::string body =
        "preamble\r\n--b \t\r\ncontent-disposition: form-data; "
        "name=\"note\"\r\n\r\nhello\r\n--b\r\n"
        "Content-Disposition: form-data; name=\"f\"; filename=\"a;b.png\"\r\nContent-Type: "
        "image/png\r\n\r\n"
        "\r\n\r\n--b--epilogue\0";
    std::vector<MultipartReader::Part> parts;
    std::string error;
    ASSERT_TRUE(MultipartReader::read(body, "b", parts, error)) << error;
    ASSERT_EQ(2u, parts.size());
    EXPECT_EQ("note", parts[0].name);
    EXPECT_FALSE(parts[0].hasFileName);
    EXPECT_EQ("hello", parts[0].bytes);
    EXPECT_EQ("a;b.png", parts[1].fileName);
    EXPECT_EQ("image/png", parts[1].contentType);
    // Two line breaks stand between the headers and the closing delimiter. The second belongs to
    // the delimiter, so only the first is content.
    EXPECT_EQ("\r\n", parts[1].bytes);
}

TEST(MultipartReader, RefusesTooManyParts) {
    std::string body;
    // The <= makes kMaxParts + 1 parts, just one over the limit.
    for (size_t i = 0; i <= MultipartReader::kMaxParts; ++i)
        body += "--b\r\nContent-Disposition:form-data; name=\"p\"\r\n\r\nx\r\n";
    body += "--b--\r\n";
    std::vector<MultipartReader::Part> parts;
    std::string error;
    EXPECT_FALSE(MultipartReader::read(body, "b", parts, error));
    EXPECT_NE(std::string::npos, error.find("too many parts"));
}

TEST(FormDecoder, DecodesEscapesAndPlusAndSkipsEmptyPairs) {
    std::map<std::string, Member> members;
    std::string error;
    ASSERT_TRUE(FormDecoder::read("a=1&&b=%41%62+c&c=&d%3D=x%3d&", members, error)) << error;
    EXPECT_EQ("1", members["a"].text);
    EXPECT_EQ("Ab c", members["b"].text);
    EXPECT_EQ("", members["c"].text);
    // Names and values are split at the plain "=" before escapes are decoded. That is how
    // d%3D=x%3d becomes the name "d=" with the value "x=".
    EXPECT_EQ("x=", members["d="].text);
    // a, b, c and d= are the four; the gap in && and the trailing & add nothing.
    EXPECT_EQ(4u, members.size());
}

TEST(JsonMembers, ReadsDeepNestingWithoutRecursion) {
    // With one function call per level, 200000 levels would be likely to exhaust the stack.
    const size_t depth = 200000;
    const std::string text =
        "{\"deep\":" + std::string(depth, '[') + std::string(depth, ']') + ",\"n\":-1.5e3}";
    std::map<std::string, Member> members;
    std::string error;
    ASSERT_TRUE(JsonMembers::read(text, members, error)) << error;
    // A nested value is kept as its source text, one character for each opening and closing
    // bracket. The number below likewise stays "-1.5e3" and is not converted.
    EXPECT_EQ(depth * 2, members["deep"].text.size());
    EXPECT_EQ("-1.5e3", members["n"].text);
}

TEST(JsonMembers, RefusesWhatIsNotOneObject) {
    // Covers empty input, values that are not objects, an unfinished object, two objects in a row,
    // a member without a value and a broken word.
    for (const std::string text : {"", "1", "\"x\"", "[]", "{", "{}{}", "{\"a\":}", "nul"}) {
        std::map<std::string, Member> members;
        std::string error;
        EXPECT_FALSE(JsonMembers::read(text, members, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        // A refused read must leave no members behind.
        EXPECT_TRUE(members.empty()) << text;
    }
}

// Random bytes and damaged copies of real bodies, in every body form: the readers report or
// read, never crash (the sanitizers watch).
TEST(RequestParser, SurvivesDamagedAndRandomBodies) {
    // Content type and body, one pair for each form: a BF field, a plain form, bare JSON and
    // multipart.
    const std::vector<std::pair<std::string, std::string>> seeds = {
        {"", R"(BF={"userId":57,"list":[1,{"a":"b"}],"t":"x"})"},
        {"", "mobile=138%2000&password=abc"},
        {"", R"({"userId":57})"},
        {"multipart/form-data; boundary=42",
         "--42\r\nContent-Disposition:form-data; name=\"json\"; \r\n\r\n{\"userId\":1}\r\n--42\r\n"
         "Content-Disposition:form-data; name=\"fileUp\"; "
         "filename=\"xxx.png\"\r\nContent-Type:image/pjpeg\r\n\r\n"
         "\x89PNG\r\n--42--\r\n"},
    };
    // The fixed seed gives the same sequence on every run, so a failing round can be repeated.
    std::mt19937 random(20150601);
    for (int round = 0; round < 3000; ++round) {
        const auto& [type, seed] = seeds[static_cast<size_t>(round) % seeds.size()];
        std::string body = seed;
        const int edits = 1 + static_cast<int>(random() % 6);
        // Erasing can use up the whole body, and the remainder by body.size() would then divide by
        // zero, so the edits stop there.
        for (int e = 0; e < edits && !body.empty(); ++e) {
            const size_t at = random() % body.size();
            switch (random() % 3) {
                case 0:
                    body[at] = static_cast<char>(random());
                    break;
                case 1:
                    body.erase(at, 1 + random() % 8);
                    break;
                default:
                    body.insert(at, body.substr(random() % body.size(), 1 + random() % 12));
                    break;
            }
        }
        // Every tenth round throws the edited copy away and uses 0 to 63 random bytes instead.
        if (round % 10 == 0) {
            body.resize(random() % 64);
            for (char& c : body) c = static_cast<char>(random());
        }
        const auto request =
            RequestParser::read(RawRequest{"POST", "/", std::string("1"), type, body});
        // Whether or not the body could be read, the request must still hold it byte for byte.
        EXPECT_EQ(body, request.body);
    }
}

}  // namespace
}  // namespace demotest
