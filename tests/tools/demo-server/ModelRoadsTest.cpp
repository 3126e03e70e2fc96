/*
 * Exercises three things the demo server offers over HTTP: a body model kept per user, garment
 * templates handed out in pages, and shared pictures that can be fetched again. The model tests
 * read the state, save a piece and read again, so a save is judged by the next answer and the
 * order of calls matters. Small helpers turn each JSON answer into a map, a code or a string that
 * can be compared directly.
 */
#include <map>
#include <string>

#include "DemoServerHarness.h"
#include "protocol/Cmd.h"

namespace demotest {
namespace {

class ModelRoads : public DemoServerTest {
protected:
    // The model answer of a user: point -> value, and the sex every entry names ("" for none).
    struct Model {
        // The text is either a picture address or a plain number such as "40", depending on the
        // point.
        std::map<int, std::string> values;
        // Each distinct sex is added once, in order of appearance: entries 1, 1, 1 give "1", while
        // 1, 0, 1 would give "10". Comparing with a single digit therefore also proves that no
        // entry disagrees.
        std::string sexes;
    };
    Model model(int userId) {
        const rapidjson::Document answer =
            answerOf(postBf(Cmd::kModel, R"({"userId":)" + std::to_string(userId) + "}"));
        Model result;
        // EXPECT rather than ASSERT, because the fatal macros return without a value and cannot be
        // used in a function that returns one. The early return below keeps the loop away from a
        // refusal that has no list.
        EXPECT_EQ(responseCode(answer), 1);
        if (responseCode(answer) != 1) return result;
        for (const rapidjson::Value& entry : answer["modelAttibutes"].GetArray()) {
            result.values[entry["point"].GetInt()] = entry["imageUrl"].GetString();
            const std::string sex = std::to_string(entry["modelSex"].GetInt());
            if (result.sexes.find(sex) == std::string::npos) result.sexes += sex;
        }
        return result;
    }
    int save(const std::string& json) {
        return responseCode(answerOf(postBf(Cmd::kSaveModel, json)));
    }
    std::string picture(const std::string& name) { return server().baseUrl() + "/images/" + name; }
    // The boundary 5173 appears in both the body and the content type, and the two must stay equal
    // or the server cannot split the parts.
    httplib::Result share(const std::string& json, const std::string& file) {
        return post(std::string(kResultPath) + "userShareUploadImage",
                    std::to_string(Cmd::kUploadShare), clientMultipartBody("5173", json, file),
                    "multipart/form-data; boundary=5173");
    }
};

TEST_F(ModelRoads, EveryUserStartsWithTheFemaleModelAndASavedPieceShowsInTheNextAnswer) {
    const Model first = model(57);
    EXPECT_EQ(first.sexes, "1");
    // at() throws when a point is missing, so an incomplete model fails the test instead of
    // yielding an empty value.
    EXPECT_EQ(first.values.at(5), picture("model-torso-female.png"));
    EXPECT_EQ(first.values.at(16), "40");
    EXPECT_EQ(first.values.at(17), "165");
    // One save carries id 3009 and the next id 0; both are accepted and replace the value at their
    // point.
    EXPECT_EQ(save(R"({"userId":57,"id":3009,"point":16,"imageUrl":"33","sex":1})"), 1);
    EXPECT_EQ(save(R"({"userId":57,"id":0,"point":9,"imageUrl":"21","sex":1})"), 1);
    const Model saved = model(57);
    EXPECT_EQ(saved.values.at(16), "33");
    EXPECT_EQ(saved.values.at(9), "21");
    EXPECT_EQ(saved.values.size(), first.values.size()) << "a part is stored once per point";
    EXPECT_EQ(model(58).values.at(16), "40") << "each user has a model of their own";
}

TEST_F(ModelRoads, APieceSavedForTheOtherSexTurnsTheModelIntoThatSex) {
    // One piece with sex 0 is enough to change the whole model: torso, legs and head become the
    // male ones although only point 16 was sent. Point 17 reads 165 for either sex.
    EXPECT_EQ(save(R"({"userId":57,"id":0,"point":16,"imageUrl":"5","sex":0})"), 1);
    const Model male = model(57);
    EXPECT_EQ(male.sexes, "0");
    EXPECT_EQ(male.values.at(5), picture("model-torso-male.png"));
    EXPECT_EQ(male.values.at(1), picture("model-leg-left-male.png"));
    EXPECT_EQ(male.values.at(2), picture("model-leg-right-male.png"));
    EXPECT_EQ(male.values.at(16), "5");
    EXPECT_EQ(male.values.at(9), "4") << "the male head";
    EXPECT_EQ(male.values.at(17), "165");
    EXPECT_EQ(save(R"({"userId":57,"id":0,"point":17,"imageUrl":"158","sex":1})"), 1);
    EXPECT_EQ(model(57).values.at(5), picture("model-torso-female.png"));
}

TEST_F(ModelRoads, SavesWithoutAUserPartOrSexAreRefused) {
    // The first four bodies each lack one member: userId, point, imageUrl, then sex. The rest have
    // them all, but with one value out of range: point 0, point 22, sex 2 and user -1.
    for (const char* json :
         {R"({"point":16,"imageUrl":"5","sex":1})", R"({"userId":57,"imageUrl":"5","sex":1})",
          R"({"userId":57,"point":16,"sex":1})", R"({"userId":57,"point":16,"imageUrl":"5"})",
          R"({"userId":57,"point":0,"imageUrl":"5","sex":1})",
          R"({"userId":57,"point":22,"imageUrl":"5","sex":1})",
          R"({"userId":57,"point":16,"imageUrl":"5","sex":2})",
          R"({"userId":-1,"point":16,"imageUrl":"5","sex":1})"}) {
        EXPECT_EQ(save(json), 0) << json;
    }
    // The refused saves for this user carried "5" for point 16, so reading 40 shows that none of
    // them was stored.
    EXPECT_EQ(model(57).values.at(16), "40");
    EXPECT_EQ(responseCode(answerOf(postBf(Cmd::kModel, "{}"))), 0);
}

TEST_F(ModelRoads, TemplatesComeOneCategoryAndOnePageAtATime) {
    // Gives the ids in answer order, each followed by a blank. A refusal becomes the word
    // "refused", which keeps it apart from a category that is accepted but empty.
    const auto templates = [this](const std::string& json) {
        const rapidjson::Document answer = answerOf(postBf(Cmd::kFittingTemplates, json));
        std::string ids;
        if (responseCode(answer) != 1) return std::string("refused");
        for (const rapidjson::Value& garment : answer["weatherList"].GetArray())
            ids += std::to_string(garment["syId"].GetInt()) + " ";
        return ids;
    };
    EXPECT_EQ(templates(R"({"type":800020,"pageNo":0,"pageSize":1000,"userId":57})"),
              "4001 4002 4003 ");
    // Pages count from 0: with two per page, page 0 holds 4001 and 4002, and page 1 starts at the
    // third garment, 4003.
    EXPECT_EQ(templates(R"({"type":800020,"pageNo":1,"pageSize":2,"userId":57})"), "4003 ");
    EXPECT_EQ(templates(R"({"type":800059,"pageNo":0,"pageSize":1000,"userId":57})"), "4010 4011 ");
    EXPECT_EQ(templates(R"({"type":1,"pageNo":0,"pageSize":10,"userId":57})"), "");
    EXPECT_EQ(templates(R"({"type":800020,"pageNo":-1,"pageSize":10})"), "refused");
    EXPECT_EQ(templates(R"({"type":800020,"pageNo":0,"pageSize":0})"), "refused");
    EXPECT_EQ(templates(R"({"pageNo":0,"pageSize":10})"), "refused");
}

TEST_F(ModelRoads, ASharedPictureIsKeptAndServedAtTheAddressAnswered) {
    // The eight-byte PNG signature followed by 40 filler bytes. This is no decodable image, so
    // accepting it cannot depend on decoding the picture.
    std::string png = "\x89PNG\r\n\x1a\n";
    png += std::string(40, '\x07');
    const rapidjson::Document answer = answerOf(share(R"({"userId":57})", png));
    ASSERT_EQ(responseCode(answer), 1);
    const std::string url = answer["ImageUrl"].GetString();
    const std::string prefix = server().baseUrl() + "/images/share-57-";
    // Fatal, because the next step cuts the base address off the front of url. What follows
    // "share-57-" is left open.
    ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
    const auto fetched = client().Get(url.substr(server().baseUrl().size()).c_str());
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->status, 200);
    EXPECT_EQ(fetched->body, png);

    // An empty file, bytes that are no picture, and a good picture without a userId are each
    // refused.
    EXPECT_EQ(responseCode(answerOf(share(R"({"userId":57})", ""))), 0);
    EXPECT_EQ(responseCode(answerOf(share(R"({"userId":57})", "not a picture"))), 0);
    EXPECT_EQ(responseCode(answerOf(share("{}", png))), 0);
}

}  // namespace
}  // namespace demotest
