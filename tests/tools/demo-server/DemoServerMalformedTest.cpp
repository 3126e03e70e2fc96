/*
 * Sends unknown commands, damaged bodies, wrong content types, wrong paths and raw bytes to a
 * running demo server and checks that it refuses them in JSON the client can parse. The tests post
 * through helpers inherited from the fixture and parse the answer. The table tests also compare
 * the HTTP status and error with the latest journal entry, so their loops depend on sending
 * exactly one request per row. Several tests end with a normal request, to show that a refusal did
 * not stop the server from working.
 */
#include "DemoServerHarness.h"
#include "protocol/Cmd.h"

namespace demotest {
namespace {

using tv::demo::ReceivedRequest;

class DemoServerMalformed : public DemoServerTest {};

TEST_F(DemoServerMalformed, UnknownCommandsGetAnErrorInTheirServersEnvelope) {
    const rapidjson::Document app = answerOf(postBf(987, "{}"));
    EXPECT_EQ(0, responseCode(app));
    EXPECT_EQ("unknown command 987", std::string(app["responseMsg"].GetString()));

    // A path under /api/customer/ has an envelope of its own: result, message, code and data,
    // instead of responseCode and responseMsg. The failure shows in result, while the HTTP status
    // stays 200.
    const auto platform = post("/api/customer/nothing", std::string("31337"), "id=57");
    ASSERT_TRUE(platform);
    EXPECT_EQ(200, platform->status);
    const rapidjson::Document answer = answerOf(platform);
    // This has to be an ASSERT: RapidJSON asserts on a missing member or a wrong type, so the
    // reads below must not run without it.
    ASSERT_TRUE(answer.HasMember("result") && answer["result"].IsInt());
    EXPECT_EQ(0, answer["result"].GetInt());
    EXPECT_EQ("unknown command 31337", std::string(answer["message"].GetString()));
    EXPECT_TRUE(answer.HasMember("code") && answer.HasMember("data"));
}

TEST_F(DemoServerMalformed, MalformedRequestsAreRefusedWithTheirReason) {
    struct Row {
        // nullopt means that no CMD header is sent at all, which is a different case from the
        // empty string in the fourth row.
        std::optional<std::string> command;
        std::string body;
        std::string contentType;
        // Only a fragment of the expected message, looked up with find(), so the rest of the
        // wording may change without touching the table.
        const char* reason;
    };
    const std::string multipart = "multipart/form-data; boundary=77";
    // The zero byte row passes an explicit length of 13 (ten characters, the zero, then {}),
    // because a string built from the bare literal would end before the zero. Form pairs are
    // numbered from 1 in the messages: in mobile=1&password=se%4 the broken escape is in pair 2.
    const std::vector<Row> rows = {
        {std::nullopt, "BF={}", kCurlDefaultType, "no CMD header"},
        {std::string("abc"), "BF={}", kCurlDefaultType, "not a decimal number"},
        {std::string("12x"), "BF={}", kCurlDefaultType, "not a decimal number"},
        {std::string(""), "BF={}", kCurlDefaultType, "CMD header"},
        {std::string("164"), R"(BF={"userId":57)", kCurlDefaultType, "does not parse"},
        {std::string("164"), R"(BF={"userId":57} trailing)", kCurlDefaultType, "does not parse"},
        {std::string("164"), "BF=[1,2]", kCurlDefaultType, "not an object"},
        {std::string("164"), std::string("BF={\"a\":1}\0{}", 13), kCurlDefaultType, "zero byte"},
        {std::string("164"), "BF=", kCurlDefaultType, "without data"},
        {std::string("113"), R"({"userId":)", kCurlDefaultType, "does not parse"},
        {std::string("101"), "mobile", kCurlDefaultType, "without a name"},
        {std::string("101"), "=1", kCurlDefaultType, "without a name"},
        {std::string("101"), "mobile=%zz", kCurlDefaultType,
         "form pair 1 (\"mobile\") with a broken %-escape in its value"},
        {std::string("101"), "mobile=1&password=se%4", kCurlDefaultType,
         "form pair 2 (\"password\") with a broken %-escape in its value"},
        {std::string("101"), "pass%word=1", kCurlDefaultType, "broken %-escape in its name"},
        {std::string("164"), "BF={}", "", "must be sent as application/x-www-form-urlencoded"},
        {std::string("164"), "BF={}", "text/plain", "not \"text/plain\""},
        {std::string("113"), "{}", "application/json", "not \"application/json\""},
        {std::string("1603"), "--77\r\nContent-Disposition:form-data; name=\"json\"\r\n\r\n{}",
         multipart, "no closing boundary"},
        {std::string("1603"), "--77\r\nContent-Disposition:form-data\r\n\r\n{}\r\n--77--\r\n",
         multipart, "without a name"},
        {std::string("1603"), "--77\r\nno colon here\r\n\r\n{}\r\n--77--\r\n", multipart,
         "without \":\""},
        {std::string("1603"), "garbage", multipart, "does not start with its boundary"},
        {std::string("1603"), "--77\r\n", "multipart/form-data", "without a boundary"},
        {std::string("1603"),
         "--77\r\nContent-Disposition:form-data; name=\"json\"\r\n\r\n{\r\n--77--\r\n", multipart,
         "does not parse"},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.body);
        const auto result = post(kResultPath, row.command, row.body, row.contentType);
        ASSERT_TRUE(result);
        EXPECT_EQ(400, result->status);
        const rapidjson::Document answer = answerOf(result);
        EXPECT_EQ(0, responseCode(answer));
        // A missing responseMsg becomes an empty string, so the search below fails as an ordinary
        // expectation instead of tripping an assertion in RapidJSON.
        const std::string message =
            answer.HasMember("responseMsg") ? answer["responseMsg"].GetString() : "";
        EXPECT_NE(std::string::npos, message.find(row.reason)) << message;
        // se%4 is the password value of one row. The message may name the pair and its position,
        // but not repeat what was typed into it.
        EXPECT_EQ(std::string::npos, message.find("se%4")) << "a value is never echoed";
        // One request is sent per row, so i + 1 is the number sent so far and the entry belongs to
        // this row.
        const ReceivedRequest entry = lastEntry(i + 1);
        EXPECT_EQ(message, entry.error);
        EXPECT_EQ(400, entry.status);
    }
}

TEST_F(DemoServerMalformed, AddressesOutsideTheServersAreRefusedAsJson) {
    struct Row {
        bool get;
        const char* path;
    };
    // The second row uses the very path the other tests post to, so there only the GET method is
    // wrong. The others are an unknown root, extra segments after the result path, a GET for the
    // customer side, and a bare prefix.
    const Row rows[] = {{false, "/elsewhere"},
                        {true, kResultPath},
                        {false, "/app/reqApp/result/a/b"},
                        {true, "/api/customer/login"},
                        {false, "/api/"}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].path);
        const auto result = rows[i].get ? client().Get(rows[i].path, httplib::Headers{{"CMD", "1"}})
                                        : post(rows[i].path, std::string("164"), "BF={}");
        ASSERT_TRUE(result);
        EXPECT_EQ(404, result->status);
        const rapidjson::Document answer = answerOf(result);
        // The table does not say which envelope a path gets, so either form of refusal counts:
        // responseCode 0, or an integer result of 0.
        const bool refused =
            responseCode(answer) == 0 || (answer.HasMember("result") && answer["result"].IsInt() &&
                                          answer["result"].GetInt() == 0);
        EXPECT_TRUE(refused) << result->body;
        const ReceivedRequest entry = lastEntry(i + 1);
        EXPECT_EQ(rows[i].path, entry.path);
        EXPECT_EQ(404, entry.status);
        EXPECT_FALSE(entry.error.empty());
    }
}

TEST_F(DemoServerMalformed, HugeBodiesAreRefusedBeforeTheyAreRead) {
    tv::demo::DemoServerOptions options;
    // 64 * 1024 is the 65536 named in the expected error. The limit must be set before startWith()
    // receives the options.
    options.maxBodyBytes = 64 * 1024;
    startWith(options);
    // The value alone is 1048576 bytes, sixteen times the limit.
    const auto result =
        postBf(Cmd::kAccountCheck, R"({"userId":")" + std::string(1024 * 1024, 'x') + "\"}");
    ASSERT_TRUE(result);
    EXPECT_EQ(413, result->status);
    const rapidjson::Document answer = answerOf(result);
    EXPECT_EQ(0, responseCode(answer));
    const ReceivedRequest entry = lastEntry(1);
    // The command is journaled even though the body was refused, so an oversized request can still
    // be traced to its command.
    EXPECT_EQ(Cmd::kAccountCheck, entry.command);
    EXPECT_NE(std::string::npos, entry.error.find("larger than 65536 bytes"));
    EXPECT_EQ(1, responseCode(answerOf(postBf(Cmd::kAccountCheck, R"({"userId":57})"))));
}

TEST_F(DemoServerMalformed, BrokenHttpIsAnsweredAndTheServerKeepsServing) {
    // A raw socket is used because these bytes are no HTTP request that a client library would
    // produce. rfind(text, 0) looks at position 0 only, so a result of 0 means that the answer
    // starts with the text.
    const std::string garbage = rawExchange(server().port(), "\x01\x02 NOT HTTP\r\n\r\n");
    EXPECT_EQ(0u, garbage.rfind("HTTP/1.1 400", 0)) << garbage;
    EXPECT_NE(std::string::npos, garbage.find("\"responseCode\":0"));

    // The body stops halfway and the client hangs up: nothing to answer, nothing may break.
    rawSendAndClose(server().port(),
                    "POST /app/reqApp/result/ HTTP/1.1\r\nHost: x\r\nCMD: 164\r\nContent-Length: "
                    "100\r\n\r\nBF={\"user");
    // Content-Length 5 is exactly the size of BF={}. The same raw route gets a 200 when the
    // framing is right, so the 400 above is due to the bytes and not to the way they were sent.
    const std::string exact =
        rawExchange(server().port(),
                    "POST /app/reqApp/result/ HTTP/1.1\r\nHost: x\r\nCMD: 602\r\n"
                    "Content-Type: application/x-www-form-urlencoded\r\n"
                    "Content-Length: 5\r\n\r\nBF={}");
    EXPECT_EQ(0u, exact.rfind("HTTP/1.1 200", 0)) << exact;

    EXPECT_EQ(1, responseCode(answerOf(postBf(Cmd::kVersion, "{}"))));
    EXPECT_TRUE(server().isRunning());
    // The loop demands no entry for this command, but one that exists must carry an error.
    for (const ReceivedRequest& entry : server().journal().entries()) {
        if (entry.command == Cmd::kAccountCheck) {
            EXPECT_FALSE(entry.error.empty());
        }
    }
}

}  // namespace
}  // namespace demotest
