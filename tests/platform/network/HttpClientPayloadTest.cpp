/*
 * Checks what a request puts on the wire and what comes back with its answer. Tests send to the
 * echo path, then compare the server's records with the body and headers they gave, and the
 * completions with the echoed bytes. Requests sent side by side may be recorded in either order,
 * so records are told apart by their body. The last two tests cover the request object itself: it
 * returns to the callback as the same object, yet later changes to it do not alter what was sent.
 */
#include <optional>

#include "HttpClientHarness.h"

namespace tvtest {
namespace {

using tv::HttpRequest;

// Fills 2 MiB with values from 0 to 250: index 0 gives 0, and index 36 gives 252 % 251 = 1. The
// pattern repeats every 251 bytes, which divides no power of two, so a lost or swapped buffer of
// such a size shows up as a difference.
std::string bigBinary() {
    std::string bytes(2 * 1024 * 1024, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7) % 251);
    return bytes;
}

TEST_F(HttpClientTest, PostBodiesArriveByteForByte) {
    struct Row {
        const char* tag;
        std::optional<std::string> body;
    };
    // The "zeros-inside" row passes its length of 14, since the embedded zero would otherwise end
    // the string after four bytes.
    const std::vector<Row> rows = {
        {"absent", std::nullopt},
        {"empty", std::string()},
        {"one-zero", std::string(1, '\0')},
        {"zeros-inside", std::string("BF={\0\"a\":1}\r\n\xff", 14)},
        {"big-binary", bigBinary()},  // large enough for libcurl to think of "Expect: 100-continue"
    };
    for (const Row& row : rows) {
        auto request = this->request(HttpRequest::Method::Post, m_server.url("/echo"), row.tag);
        // The "absent" row never calls setBody, yet must look like the "empty" one on the wire: a
        // POST with Content-Length "0".
        if (row.body) request->setBody(*row.body);
        client().send(request);
    }
    ASSERT_TRUE(waitForCompletions(rows.size()));

    const auto records = m_server.records();
    ASSERT_EQ(records.size(), rows.size());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        const std::string expected = row.body.value_or("");
        const Completion* seen = completion(row.tag);
        ASSERT_NE(seen, nullptr);
        EXPECT_TRUE(seen->succeeded);
        EXPECT_EQ(seen->status, 200);
        EXPECT_EQ(seen->body, expected);
        int matching = 0;
        for (const auto& record : records) {
            if (record.body != expected) continue;
            ++matching;
            EXPECT_EQ(record.method, "POST");
            EXPECT_EQ(record.header("Content-Length"), std::to_string(expected.size()));
            EXPECT_FALSE(record.hasHeader("Expect"));
        }
        // At least one rather than exactly one, because the "absent" and "empty" rows both expect
        // an empty body and so each matches two records.
        EXPECT_GE(matching, 1);
    }
}

TEST_F(HttpClientTest, HeaderLinesArriveAsGiven) {
    auto upload = post("/echo", std::string("\0raw\r\n", 6), "upload");
    // Covers a value with no space after the colon and one that holds a colon itself: "X-Note:
    // a:b, c" must split at the first colon only.
    upload->setHeaders({"CMD:139", "Content-Type: application/octet-stream", "X-Note: a:b, c"});
    client().send(upload);
    client().send(post("/echo", "BF={}", "plain"));
    ASSERT_TRUE(waitForCompletions(2));

    const auto records = m_server.records();
    ASSERT_EQ(records.size(), 2u);
    for (const auto& record : records) {
        const bool isUpload = record.body == std::string("\0raw\r\n", 6);
        SCOPED_TRACE(isUpload ? "upload" : "plain");
        EXPECT_EQ(record.header("CMD"), isUpload ? "139" : "");
        EXPECT_EQ(record.header("X-Note"), isUpload ? "a:b, c" : "");
        // Without a line of the caller's there is no type at all, not libcurl's form type.
        EXPECT_EQ(record.header("Content-Type"), isUpload ? "application/octet-stream" : "");
        // A missing header also reads as "", so only hasHeader can tell it from one sent with an
        // empty value.
        EXPECT_EQ(record.hasHeader("Content-Type"), isUpload);
        EXPECT_FALSE(record.hasHeader("Expect"));
        EXPECT_FALSE(record.hasHeader("User-Agent"));
        EXPECT_FALSE(record.hasHeader("Accept-Encoding"));
    }
}

TEST_F(HttpClientTest, GetCarriesNoBody) {
    auto get = request(HttpRequest::Method::Get, m_server.url("/echo"), "get");
    // A body set on a GET must be ignored, including the length and type headers that would go
    // with it.
    get->setBody(std::string("never sent"));
    get->addHeader("CMD:1");
    client().send(get);
    ASSERT_TRUE(waitForCompletions(1));

    const auto records = m_server.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].method, "GET");
    EXPECT_EQ(records[0].header("CMD"), "1");
    EXPECT_EQ(records[0].body, "");
    EXPECT_FALSE(records[0].hasHeader("Content-Length"));
    EXPECT_FALSE(records[0].hasHeader("Transfer-Encoding"));
    EXPECT_FALSE(records[0].hasHeader("Content-Type"));
    EXPECT_TRUE(m_completions[0].succeeded);
    EXPECT_EQ(m_completions[0].body, "");
}

// A transport extends the request with fields of its own and reads them back from the answer.
struct CommandRequest : HttpRequest {
    int mainCommand = -1;
};

TEST_F(HttpClientTest, TheVeryRequestComesBackWithItsUserFields) {
    int owner = 0;
    // Built by hand because the fixture's request() makes a plain HttpRequest; that is also why
    // record() has to be called before sending.
    auto request = std::make_shared<CommandRequest>();
    request->setMethod(HttpRequest::Method::Post);
    request->setUrl(m_server.url("/echo"));
    request->setBody(std::string("x"));
    request->setTag("order-88");
    request->setUserData(&owner);
    request->mainCommand = 309;
    record(*request);
    client().sendQueued(request);
    ASSERT_TRUE(waitForCompletions(1));

    const Completion& seen = m_completions[0];
    EXPECT_EQ(seen.request.get(), request.get());
    EXPECT_EQ(seen.tag, "order-88");
    EXPECT_EQ(seen.request->userData(), &owner);
    // The downcast is valid because the callback got back the very object created above, not a
    // copy cut down to the base type.
    EXPECT_EQ(static_cast<CommandRequest&>(*seen.request).mainCommand, 309);
    EXPECT_EQ(seen.client, tv::HttpClient::getInstance());
}

TEST_F(HttpClientTest, ChangingARequestAfterSendingItChangesNothingSent) {
    auto request = post("/echo", "first", "reused");
    request->addHeader("CMD:1");
    // The URL, headers and body are fixed at this call. Were the live object read later, the
    // server could see "second", CMD 2 or the path /status/500.
    client().send(request);
    request->setBody(std::string("second"));
    request->setHeaders({"CMD:2"});
    request->setUrl(m_server.url("/status/500"));
    ASSERT_TRUE(waitForCompletions(1));

    const auto records = m_server.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].path, "/echo");
    EXPECT_EQ(records[0].body, "first");
    EXPECT_EQ(records[0].header("CMD"), "1");
    EXPECT_EQ(m_completions[0].body, "first");
}

}  // namespace
}  // namespace tvtest
