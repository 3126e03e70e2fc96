#include <rapidjson/pointer.h>

#include <functional>
#include <set>
#include <thread>

#include "DemoServerHarness.h"
#include "tools/demo-server/CommandTable.h"

namespace demotest {
namespace {

enum class Kind { Text, Int, Array };

struct Expected {
    const char* pointer;
    Kind kind;
};

// Each command as the client sends it, and the members its answer parser reads.
struct CommandCase {
    int command;
    std::string json;
    std::vector<Expected> members;
};

const std::vector<CommandCase>& commandCases() {
    static const std::vector<CommandCase> cases = {
        {602,
         R"({"Msg":"welcome to download new version","type":1})",
         {{"/versionMsg/0/updateUrl", Kind::Text},
          {"/versionMsg/0/version", Kind::Text},
          {"/versionMsg/0/isForcedUpdates", Kind::Text}}},
        {164, R"({"userId":57,"port":1})", {}},
        {1251,
         R"({"uId":57,"nickName":"小雅","sex":"0","Birthday":"0","qq":"","mobile":"13800000057","weixin":"",)"
         R"("sinaWeibo":"","userMoney":"0","photo":"","previewPhoto":"","name":""})",
         {}},
        {219,
         R"({"adid":1})",
         {{"/ads", Kind::Array}, {"/ads/0/0", Kind::Text}, {"/ads/0/1", Kind::Text}}},
        {220,
         R"({"userId":0,"pageNo":0,"pageSize":4})",
         {{"/systemTime", Kind::Text}, {"/orderData", Kind::Array}}},
        {222, R"({"orderId":"FS201506002","userId":57})", {{"/flowersCount", Kind::Int}}},
    };
    return cases;
}

bool hasKind(const rapidjson::Value* value, Kind kind) {
    if (!value) return false;
    switch (kind) {
        case Kind::Text:
            return value->IsString();
        case Kind::Int:
            return value->IsInt();
        case Kind::Array:
            return value->IsArray();
    }
    return false;
}

void collectUrls(const rapidjson::Value& value, std::vector<std::string>& urls) {
    if (value.IsString()) {
        const std::string text(value.GetString(), value.GetStringLength());
        if (text.rfind("http", 0) == 0 || text.find("{base}") != std::string::npos)
            urls.push_back(text);
    } else if (value.IsArray()) {
        for (const auto& item : value.GetArray()) collectUrls(item, urls);
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject()) collectUrls(member.value, urls);
    }
}

bool isPicture(const std::string& bytes) {
    return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0 || bytes.rfind("\xFF\xD8\xFF", 0) == 0;
}

class DemoServerAnswers : public DemoServerTest {};

TEST_F(DemoServerAnswers, EveryStartUpAndHomeCommandAnswersWithItsFixture) {
    for (const CommandCase& row : commandCases()) {
        SCOPED_TRACE(row.command);
        const auto result = postBf(row.command, row.json);
        ASSERT_TRUE(result);
        EXPECT_EQ(200, result->status);
        const rapidjson::Document answer = answerOf(result);
        EXPECT_EQ(1, responseCode(answer)) << result->body;
        EXPECT_TRUE(answer.HasMember("responseMsg") && answer["responseMsg"].IsString());
        for (const Expected& member : row.members) {
            EXPECT_TRUE(hasKind(rapidjson::Pointer(member.pointer).Get(answer), member.kind))
                << member.pointer;
        }
    }
}

TEST_F(DemoServerAnswers, EveryCommandInTheTableIsCovered) {
    std::set<int> covered;
    for (const CommandCase& row : commandCases()) covered.insert(row.command);
    for (const auto& route : tv::demo::CommandTable::routes()) {
        // Commands still on the minimal success answer have no members to check; the client's
        // loopback test sends each of them.
        if (std::string(route.fixture) == "minimal-success") continue;
        EXPECT_TRUE(covered.count(route.command)) << route.command;
    }
}

TEST_F(DemoServerAnswers, FanShowTilesCarryEveryMemberTheHomePageReads) {
    const rapidjson::Document answer =
        answerOf(postBf(220, R"({"userId":0,"pageNo":0,"pageSize":4})"));
    ASSERT_TRUE(answer.HasMember("orderData") && answer["orderData"].IsArray());
    ASSERT_EQ(4u, answer["orderData"].Size());
    for (const auto& tile : answer["orderData"].GetArray()) {
        for (const char* text : {"collocationImageUrl", "photo", "nick_name", "orderId"}) {
            EXPECT_TRUE(tile.HasMember(text) && tile[text].IsString() &&
                        tile[text].GetStringLength() > 0)
                << text;
        }
        for (const char* number : {"bStarIcon", "followers", "base_info_id", "sendFlowersCount"}) {
            EXPECT_TRUE(tile.HasMember(number) && tile[number].IsInt()) << number;
        }
    }
}

TEST_F(DemoServerAnswers, UrlsPointBackAtTheServerAndPicturesAreServed) {
    std::vector<std::string> urls;
    for (const CommandCase& row : commandCases()) {
        const rapidjson::Document answer = answerOf(postBf(row.command, row.json));
        collectUrls(answer, urls);
    }
    const rapidjson::Document allShows =
        answerOf(postBf(220, R"({"userId":0,"pageNo":1,"pageSize":100})"));
    collectUrls(allShows, urls);
    ASSERT_FALSE(urls.empty());
    const std::string base = server().baseUrl() + "/";
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        ASSERT_EQ(0u, url.rfind(base, 0));
        if (url.find("/images/") == std::string::npos) continue;
        const auto picture = client().Get(url.substr(server().baseUrl().size()).c_str());
        ASSERT_TRUE(picture);
        EXPECT_EQ(200, picture->status);
        EXPECT_TRUE(isPicture(picture->body));
    }
}

TEST_F(DemoServerAnswers, AccountCheckKnowsFixtureUsersAndEveryHostLogin) {
    EXPECT_EQ(1, responseCode(answerOf(postBf(164, R"({"userId":1003,"port":1})"))));
    const rapidjson::Document unknown = answerOf(postBf(164, R"({"userId":4242,"port":1})"));
    EXPECT_EQ(0, responseCode(unknown));
    EXPECT_NE(std::string::npos, std::string(unknown["responseMsg"].GetString()).find("4242"));
    EXPECT_EQ(0, responseCode(answerOf(postBf(164, R"({"port":1})"))));

    EXPECT_EQ(1, responseCode(
                     answerOf(postBf(1251, R"({"uId":4242,"nickName":"新用户","Birthday":"0"})"))));
    EXPECT_EQ(1, responseCode(answerOf(postBf(164, R"({"userId":4242,"port":1})"))));
    EXPECT_EQ("新用户", server().state().profile(4242)["nickName"]);
    EXPECT_EQ(0, responseCode(answerOf(postBf(1251, R"({"uId":"abc"})"))));
}

std::vector<std::string> orderIds(const rapidjson::Document& answer) {
    std::vector<std::string> ids;
    if (!answer.HasMember("orderData")) return ids;
    for (const auto& tile : answer["orderData"].GetArray())
        ids.push_back(tile["orderId"].GetString());
    return ids;
}

TEST_F(DemoServerAnswers, FanShowPagesFollowTheClientsNumbering) {
    const auto page = [&](const std::string& pageNo) {
        return orderIds(
            answerOf(postBf(220, R"({"userId":0,"pageNo":)" + pageNo + R"(,"pageSize":4})")));
    };
    using Ids = std::vector<std::string>;
    const Ids first = {"FS201506001", "FS201506002", "FS201506003", "FS201506004"};
    EXPECT_EQ(first, page("0"));
    EXPECT_EQ(first, page("1"));
    EXPECT_EQ((Ids{"FS201506005", "FS201506006", "FS201506007", "FS201506008"}), page("2"));
    EXPECT_EQ((Ids{"FS201506009", "FS201506010"}), page("3"));
    EXPECT_EQ(Ids{}, page("4"));
    EXPECT_EQ(0, responseCode(answerOf(postBf(220, R"({"userId":0,"pageNo":1,"pageSize":0})"))));
    EXPECT_EQ(0, responseCode(answerOf(postBf(220, R"({"userId":0,"pageNo":-1,"pageSize":4})"))));
}

int tileMember(const rapidjson::Document& answer, const std::string& orderId, const char* name) {
    for (const auto& tile : answer["orderData"].GetArray()) {
        if (orderId == tile["orderId"].GetString()) return tile[name].GetInt();
    }
    return -1;
}

TEST_F(DemoServerAnswers, AFlowerCountsOncePerUserAndShowsOnTheHomePage) {
    const rapidjson::Document given =
        answerOf(postBf(222, R"({"orderId":"FS201506001","userId":57})"));
    EXPECT_EQ(1, responseCode(given));
    EXPECT_EQ(13, given["flowersCount"].GetInt());  // 12 in the fixture, plus this one
    EXPECT_EQ(0, responseCode(answerOf(postBf(222, R"({"orderId":"FS201506001","userId":57})"))));
    EXPECT_EQ(14,
              answerOf(postBf(222, R"({"orderId":"FS201506001","userId":1002})"))["flowersCount"]
                  .GetInt());

    const rapidjson::Document mine =
        answerOf(postBf(220, R"({"userId":57,"pageNo":0,"pageSize":4})"));
    EXPECT_EQ(14, tileMember(mine, "FS201506001", "followers"));
    EXPECT_EQ(1, tileMember(mine, "FS201506001", "sendFlowersCount"));
    EXPECT_EQ(0, tileMember(mine, "FS201506002", "sendFlowersCount"));
    const rapidjson::Document anyone =
        answerOf(postBf(220, R"({"userId":0,"pageNo":0,"pageSize":4})"));
    EXPECT_EQ(0, tileMember(anyone, "FS201506001", "sendFlowersCount"));
}

TEST_F(DemoServerAnswers, FlowersNeedAKnownUserAndAnExistingFanShow) {
    struct Row {
        const char* json;
        const char* reason;
    };
    const Row rows[] = {
        {R"({"orderId":"FS201506001","userId":999})", "not logged in"},
        {R"({"orderId":"FS201506001","userId":0})", "not logged in"},
        {R"({"orderId":"NOPE","userId":57})", "no fan show"},
        {R"({"userId":57})", "needed"},
    };
    for (const Row& row : rows) {
        const rapidjson::Document answer = answerOf(postBf(222, row.json));
        EXPECT_EQ(0, responseCode(answer)) << row.json;
        EXPECT_NE(std::string::npos,
                  std::string(answer["responseMsg"].GetString()).find(row.reason))
            << row.json;
    }
}

TEST_F(DemoServerAnswers, ConcurrentFlowersAreAllCounted) {
    const int users[] = {57, 1001, 1002, 1003, 1004, 1005};
    std::vector<std::thread> threads;
    for (const int user : users) {
        threads.emplace_back([this, user] {
            httplib::Client own("127.0.0.1", server().port());
            httplib::Headers headers{{"CMD", "222"}};
            own.Post(kResultPath, headers,
                     R"(BF={"orderId":"FS201506004","userId":)" + std::to_string(user) + "}",
                     kCurlDefaultType);
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(6, server().state().flowersGiven("FS201506004"));
    EXPECT_EQ(6u, server().journal().entriesFor(222).size());
}

TEST(DemoServerStart, RefusesAFixtureFolderWithoutAnswers) {
    tv::demo::DemoServerOptions options;
    options.fixtureFolder = "/nonexistent/fixtures";
    tv::demo::DemoServer server(options);
    EXPECT_FALSE(server.start());
    EXPECT_NE(std::string::npos, server.lastError().find("/nonexistent/fixtures"));
    EXPECT_FALSE(server.isRunning());
}

TEST(DemoServerStart, StopsAndStartsAgainOnAFreePort) {
    tv::demo::DemoServer server;
    ASSERT_TRUE(server.start()) << server.lastError();
    EXPECT_FALSE(server.start());
    EXPECT_EQ("http://127.0.0.1:" + std::to_string(server.port()), server.baseUrl());
    EXPECT_EQ(server.baseUrl() + "/app/reqApp/result/", server.serverFaceUrl());
    EXPECT_EQ(server.baseUrl() + "/", server.platformUrl());
    server.stop();
    EXPECT_FALSE(server.isRunning());
    ASSERT_TRUE(server.start()) << server.lastError();
    httplib::Client client("127.0.0.1", server.port());
    const auto result = client.Post("/app/reqApp/result/", httplib::Headers{{"CMD", "602"}},
                                    "BF={}", kCurlDefaultType);
    ASSERT_TRUE(result);
    EXPECT_EQ(200, result->status);
}

}  // namespace
}  // namespace demotest
