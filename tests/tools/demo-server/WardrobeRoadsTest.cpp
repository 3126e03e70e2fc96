/*
 * Drives the demo server's wardrobe over HTTP: garments are uploaded, tagged, cut out, deleted and
 * ordered, then read back through further requests to see what the server kept. The fixture's
 * helpers turn the answers into plain structs and picture bytes, so a test can compare the state
 * before and after a command. Payment is the exception, made directly on the server's ledger. User
 * 57 starts with 18 garments, and the counts below rest on that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoServerHarness.h"
#include "protocol/Cmd.h"
#include "tools/demo-server/PaymentLedger.h"

namespace demotest {
namespace {

// The length 8 covers the PNG signature; the text behind it is no image data, so an upload of this
// passes by its first bytes alone.
const std::string kPicture = std::string("\x89PNG\r\n\x1a\n", 8) + "the rest of a picture";

class WardrobeRoads : public DemoServerTest {
protected:
    // The boundary 7319 is given both to the body and to the content type; the two must agree, or
    // the server cannot split the parts.
    httplib::Result upload(int command, const std::string& json, const std::string& file) {
        return post(std::string(kResultPath) + "userUploadTrappings", std::to_string(command),
                    clientMultipartBody("7319", json, file), "multipart/form-data; boundary=7319");
    }

    // The user's garments as the wardrobe answer lists them: id, category and picture address.
    struct Listed {
        int id;
        int type;
        std::string url;
    };
    std::vector<Listed> wardrobe(int userId) {
        const rapidjson::Document answer = answerOf(
            postBf(Cmd::kWardrobe, R"({"userId":)" + std::to_string(userId) + R"(,"type":0})"));
        std::vector<Listed> listed;
        // A reply that is no object or lacks the list gives an empty vector, just as a user
        // without garments does; reading the member unchecked would trip RapidJSON's assertion.
        if (!answer.IsObject() || !answer.HasMember("userWardrobeLlist")) return listed;
        for (const auto& entry : answer["userWardrobeLlist"].GetArray()) {
            listed.push_back({entry["apparelId"].GetInt(), entry["type"].GetInt(),
                              entry["imageUrl"].GetString()});
        }
        return listed;
    }
    // The pointer goes into the caller's vector, so the list must be a named variable that
    // outlives it; with wardrobe(57) passed directly it would dangle.
    const Listed* find(const std::vector<Listed>& list, int id) {
        for (const Listed& garment : list)
            if (garment.id == id) return &garment;
        return nullptr;
    }
    std::string picture(const std::string& url) {
        // Picture addresses begin with the server's base address; cutting that prefix leaves the
        // path the client asks for. A failed request gives "(none)", which equals none of the
        // uploaded pictures.
        const auto result = client().Get(url.substr(server().baseUrl().size()));
        return result && result->status == 200 ? result->body : "(none)";
    }
};

TEST_F(WardrobeRoads, AnUploadAddsAGarmentWhosePictureIsServedBack) {
    const size_t before = wardrobe(57).size();
    ASSERT_EQ(before, 18u);
    EXPECT_EQ(0, responseCode(answerOf(
                     upload(Cmd::kUploadGarment, R"({"userId":57,"typeId":0})", "not a picture"))));
    EXPECT_EQ(1, responseCode(answerOf(
                     upload(Cmd::kUploadGarment, R"({"userId":57,"typeId":0})", kPicture))));
    const std::vector<Listed> after = wardrobe(57);
    ASSERT_EQ(after.size(), before + 1);
    // A new garment comes last in the list, which back() relies on here and in the next test.
    EXPECT_EQ(after.back().type, 0);
    EXPECT_EQ(picture(after.back().url), kPicture);
    EXPECT_EQ(wardrobe(58).size(), 0u) << "other users' wardrobes are their own";
}

TEST_F(WardrobeRoads, TagsAndTheCutOutReplaceWhatTheyChange) {
    ASSERT_EQ(1, responseCode(answerOf(
                     upload(Cmd::kUploadGarment, R"({"userId":57,"typeId":0})", kPicture))));
    // Copied out of a temporary list, so the old address is still at hand once the cut-out has
    // replaced it.
    const Listed added = wardrobe(57).back();
    const std::string tags = R"({"userId":57,"apparelId":)" + std::to_string(added.id) +
                             R"(,"type":800024,"style":22,"pattern":1,"season":"2","loveDegree":5,)"
                             R"("priceInterval":"50-90"})";
    EXPECT_EQ(1, responseCode(answerOf(postBf(Cmd::kSaveTags, tags))));
    const std::vector<Listed> tagged = wardrobe(57);
    ASSERT_NE(find(tagged, added.id), nullptr);
    EXPECT_EQ(find(tagged, added.id)->type, 800024);
    const rapidjson::Document stored =
        answerOf(postBf(Cmd::kGarmentTags,
                        R"({"userId":57,"trappId":)" + std::to_string(added.id) + R"(,"type":0})"));
    EXPECT_EQ(stored["trappInfo"]["style"].GetInt(), 22);
    EXPECT_STREQ(stored["trappInfo"]["priceInterval"].GetString(), "50-90");
    EXPECT_STREQ(stored["styleList"][0]["attribute"].GetString(), "半身") << "the skirts' cuts";

    // The bytes after the signature differ from kPicture, so the old upload served at the new
    // address would fail the comparison.
    const std::string cutOut = std::string("\x89PNG\r\n\x1a\n", 8) + "cut out";
    EXPECT_EQ(1, responseCode(answerOf(upload(Cmd::kUploadCutout,
                                              R"({"userId":57,"typeId":800024,"apparelId":)" +
                                                  std::to_string(added.id) + "}",
                                              cutOut))));
    const std::vector<Listed> now = wardrobe(57);
    const Listed* replaced = find(now, added.id);
    ASSERT_NE(replaced, nullptr);
    EXPECT_NE(replaced->url, added.url) << "a new address, so no cached copy is shown";
    EXPECT_EQ(picture(replaced->url), cutOut);
    EXPECT_EQ(0, responseCode(answerOf(upload(
                     Cmd::kUploadCutout, R"({"userId":57,"typeId":0,"apparelId":9999})", cutOut))));
}

TEST_F(WardrobeRoads, ADeletionRemovesTheGarmentsItNames) {
    const rapidjson::Document done =
        answerOf(postBf(Cmd::kDeleteGarment, R"({"userId":57,"apparelId":"2001,2003"})"));
    EXPECT_EQ(done["ordresStatus"].GetInt(), 1);
    const std::vector<Listed> left = wardrobe(57);
    // 18 garments less the two named leave 16.
    EXPECT_EQ(left.size(), 16u);
    EXPECT_EQ(find(left, 2001), nullptr);
    EXPECT_EQ(find(left, 2003), nullptr);
    EXPECT_EQ(
        0, responseCode(answerOf(postBf(Cmd::kDeleteGarment, R"({"userId":57,"apparelId":"x"})"))));
}

TEST_F(WardrobeRoads, ABatchCutOutOrderMovesFromUnpaidToPaid) {
    // The unknown id 9999 is dropped as long as other ids are in the wardrobe; alone, at the end
    // of this test, it makes the order fail.
    const rapidjson::Document created = answerOf(
        postBf(Cmd::kBatchCutout, R"({"userId":57,"personsId":0,"apparelId":"2001,2002,9999"})"));
    ASSERT_EQ(1, responseCode(created));
    const std::string orderId = created["orderInfo"]["id"].GetString();
    // Asks the server anew at each call, so it shows the order before payment, after it and once
    // deleted.
    const auto detail = [&] {
        return answerOf(
            postBf(Cmd::kMyOrderDetail, R"({"userId":57,"orderId":")" + orderId + "\"}"));
    };
    rapidjson::Document shown = detail();
    EXPECT_EQ(shown["orderType"].GetInt(), 7);
    EXPECT_EQ(shown["ordresInfo"]["status"].GetInt(), 0);
    EXPECT_EQ(shown["ordresInfo"]["imageNum"].GetInt(), 2) << "only garments of the wardrobe";
    EXPECT_EQ(shown["ordresInfo"]["price"].GetInt(), 6);
    tv::demo::PaymentLedger& ledger = server().state().account().ledger();
    ASSERT_TRUE(ledger.order(orderId));
    // The ledger counts in hundredths of the unit the answer uses: 6 there is 600 here.
    EXPECT_EQ(ledger.order(orderId)->price, 600);
    // Payment goes straight to the server's own ledger object, without a request. The document
    // fetched earlier does not change with it, so the detail is asked for again.
    EXPECT_EQ(ledger.payOnPage(orderId), tv::demo::PaymentLedger::Payment::Paid);
    shown = detail();
    EXPECT_EQ(shown["ordresInfo"]["status"].GetInt(), 1);
    // Paid, it can no longer be cancelled, only deleted.
    EXPECT_EQ(
        0, responseCode(answerOf(postBf(
               Cmd::kOrderChange, R"({"orderId":")" + orderId + R"(","type":1,"reason":"x"})"))));
    EXPECT_EQ(
        1, responseCode(answerOf(postBf(
               Cmd::kOrderChange, R"({"orderId":")" + orderId + R"(","type":2,"reason":"x"})"))));
    EXPECT_EQ(0, responseCode(detail()));
    // Other orders keep their own answers.
    EXPECT_EQ(answerOf(postBf(Cmd::kMyOrderDetail,
                              R"({"userId":57,"orderId":"DP201506010001"})"))["orderType"]
                  .GetInt(),
              9);
    EXPECT_EQ(0, responseCode(answerOf(postBf(
                     Cmd::kBatchCutout, R"({"userId":57,"personsId":0,"apparelId":"9999"})"))));
}

TEST_F(WardrobeRoads, TheStylistsWardrobesAreTheirOwnAndOneIsPrivate) {
    struct Row {
        int owner;
        int part;
        int fit;
    };
    // Owner 3004 refuses part 1 but allows part 2, so privacy is kept for each part and not for
    // the owner as a whole.
    const Row rows[] = {{3001, 1, 1}, {3004, 1, 0}, {3004, 2, 1}, {57, 1, 1}};
    for (const Row& row : rows) {
        const rapidjson::Document answer = answerOf(
            postBf(Cmd::kOwnerPrivacy, R"({"ownerId":)" + std::to_string(row.owner) +
                                           R"(,"type":)" + std::to_string(row.part) + "}"));
        EXPECT_EQ(answer["fit"].GetInt(), row.fit) << row.owner << " " << row.part;
    }
    // An owner of the fixtures has a wardrobe, cabinet and name of his own.
    const rapidjson::Document other =
        answerOf(postBf(Cmd::kWardrobe, R"({"userId":3001,"type":0})"));
    EXPECT_STREQ(other["nick_name"].GetString(), "安若");
    EXPECT_EQ(other["userWardrobeLlist"].Size(), 6u);
    EXPECT_FALSE(other.HasMember("otherWardrobes"));
}

}  // namespace
}  // namespace demotest
