/*
 * Checks how answers reach their handlers and how their bytes become text and JSON. The dispatcher
 * offers an answer to its handlers in the order of registration until one returns something other
 * than 0, and that value becomes the result of doRes. Because order decides who wins, the last
 * test compares the dispatcher with the registration table. The dispatcher is a singleton, and the
 * handler counts expect each test to start with it empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ProtocolTestFixture.h"
#include "protocol/Cmd.h"
#include "protocol/CommonHandler.h"
#include "protocol/DataHandler.h"
#include "protocol/ResponseHandlers.h"
#include "support/LogCapture.h"

namespace tvtest {
namespace {

using Offers = std::vector<RecordingHandler::Offer>;

class DataHandlerTest : public ProtocolTestFixture {
protected:
    DataHandler& dispatcher() { return *DataHandler::getInstance(); }
};

TEST_F(DataHandlerTest, TheFirstRegisteredClaimerWins) {
    Offers first;
    Offers second;
    Offers third;
    // The handler notes every offer but returns 0 for this command, so the search goes on past it.
    // The number 13 is used again for the next handler and does not replace this one.
    ASSERT_TRUE(
        dispatcher().registerHandler(13, std::make_unique<RecordingHandler>(200, 0, &first)));
    ASSERT_TRUE(dispatcher().registerHandler(
        13, std::make_unique<RecordingHandler>(Cmd::kPhotographers, 7, &second)))
        << "a number used before refuses nothing";
    ASSERT_TRUE(dispatcher().registerHandler(
        32, std::make_unique<RecordingHandler>(Cmd::kPhotographers, 9, &third)));
    EXPECT_EQ(dispatcher().handlerCount(), 3u);

    std::vector<char> body = {'{', '}'};
    EXPECT_EQ(dispatcher().doRes(Cmd::kPhotographers, 4, &body, "tag"), 7);
    // The first handler was asked and declined, the second claimed with 7, and the search ended
    // there.
    EXPECT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].subCMD, 4);
    EXPECT_EQ(second[0].tag, "tag");
    EXPECT_TRUE(third.empty()) << "the later claimer never sees it";

    EXPECT_EQ(dispatcher().doRes(555, -1, &body, ""), 0) << "unclaimed answers are dropped";
    // Its only offer is command 555, which nobody claims and which therefore travels through all
    // three.
    EXPECT_EQ(third.size(), 1u);
}

TEST_F(DataHandlerTest, RegistrationRules) {
    Offers offers;
    EXPECT_FALSE(dispatcher().registerHandler(1, nullptr));
    EXPECT_FALSE(dispatcher().hasHandler(0));
    EXPECT_TRUE(dispatcher().registerHandler(0, std::make_unique<RecordingHandler>(1, 1, &offers)));
    EXPECT_TRUE(dispatcher().hasHandler(0)) << "every parser carries id 0";
    EXPECT_FALSE(dispatcher().hasHandler(10));
    // Refused because a handler with id 0 is already present; the count stays at 1.
    EXPECT_FALSE(
        dispatcher().registerHandler(0, std::make_unique<RecordingHandler>(1, 1, &offers)));
    EXPECT_EQ(dispatcher().handlerCount(), 1u);
    dispatcher().unRegisterHandler(0);
    EXPECT_EQ(dispatcher().handlerCount(), 0u);
}

TEST_F(DataHandlerTest, BodiesAsTextAndDocuments) {
    std::vector<char> zeros = {'a', '\0', 'b'};
    // The length of the body counts, not the first zero byte. The expected text needs its explicit
    // length of 3, or it would end after "a".
    EXPECT_EQ(IHandler::toString(&zeros), std::string("a\0b", 3));
    EXPECT_EQ(IHandler::toString(nullptr), "");

    rapidjson::Document doc;
    std::vector<char> empty;
    expectLog("GetParseError");
    EXPECT_EQ(IHandler::dataToDoc(&empty, doc), 0);
    EXPECT_EQ(logLineStartingWith("GetParseError"), "GetParseError The document is empty.\n");
    EXPECT_EQ(IHandler::dataToDoc(R"({"a":1})", doc), 1);
    EXPECT_TRUE(doc.IsObject());
}

// Whatever bytes an answer holds, the texts read from it are valid UTF-8.
TEST_F(DataHandlerTest, TextsOfADocumentAreValidUtf8) {
    // The UTF-8 bytes of U+FFFD, the replacement character.
    const std::string fffd = "\xEF\xBF\xBD";
    // Lone surrogates, low or high, become one replacement character, and two invalid bytes become
    // two. A proper pair must survive as one four-byte character.
    const std::pair<std::string, std::string> rows[] = {
        {R"({"n":"a\udc00b"})", "a" + fffd + "b"},
        {R"({"n":"\ud800"})", fffd},
        {"{\"n\":\"\xff\xfe\"}", fffd + fffd},
        {R"({"n":"\ud83d\ude00"})", "\xF0\x9F\x98\x80"},
    };
    for (const auto& [body, text] : rows) {
        SCOPED_TRACE(body);
        const std::vector<char> bytes(body.begin(), body.end());
        rapidjson::Document doc;
        ASSERT_EQ(IHandler::dataToDoc(&bytes, doc), 1);
        EXPECT_EQ(std::string(doc["n"].GetString(), doc["n"].GetStringLength()), text);
    }
}

TEST_F(DataHandlerTest, RegistrationTableKeepsTheOfferingOrder) {
    const auto table = ResponseHandlers::table();
    ASSERT_EQ(table.size(), 43u);
    std::set<std::string> names;
    for (const auto& row : table) names.insert(row.name);
    // A set drops duplicates, so equal sizes prove the names unique.
    EXPECT_EQ(names.size(), table.size());
    EXPECT_STREQ(table[7].name, "CommonHandler");

    int built = 0;
    size_t commonIndex = 0;
    for (const auto& row : table) {
        // Rows without a create function register nothing, so the dispatcher's index is the number
        // of handlers built so far. It must be taken before the row itself is counted: with two
        // such rows ahead, table row 7 would be handler 5.
        if (std::string(row.name) == "CommonHandler") commonIndex = static_cast<size_t>(built);
        built += row.create ? 1 : 0;
    }
    EXPECT_EQ(registerProtocolHandlers(dispatcher()), built);
    ASSERT_EQ(dispatcher().handlerCount(), static_cast<size_t>(built));
    EXPECT_NE(dynamic_cast<CommonHandler*>(dispatcher().handlerAt(commonIndex)), nullptr)
        << "registered in table order";
}

}  // namespace
}  // namespace tvtest
