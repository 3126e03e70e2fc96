/*
 * Checks how the client classifies the end of an exchange. A table of good and bad requests is
 * sent at once, and each completion is matched to its row by tag because parallel answers come in
 * no fixed order. A separate test lets the server outlast the time limit.
 */
#include "HttpClientHarness.h"

namespace tvtest {
namespace {

using tv::HttpError;
using tv::HttpRequest;

TEST_F(HttpClientTest, OnlyAFinishedTransferWith2xxSucceeds) {
    struct Row {
        const char* tag;
        std::string url;
        std::vector<std::string> headers;
        HttpError error;
        long status;
        std::string body;
    };
    const std::string refused = "http://127.0.0.1:" + std::to_string(closedPort()) + "/echo";
    // Status 0 marks rows that fail before any response arrives. The "cut-short" row fails later,
    // so it keeps status 200 and the ten bytes received before the connection broke.
    const std::vector<Row> rows = {
        {"ok", m_server.url("/status/200"), {}, HttpError::None, 200, "status 200"},
        {"created", m_server.url("/status/201"), {}, HttpError::None, 201, "status 201"},
        {"no-content", m_server.url("/status/204"), {}, HttpError::None, 204, ""},
        {"server-error", m_server.url("/status/500"), {}, HttpError::HttpStatus, 500, "status 500"},
        {"not-found", m_server.url("/status/404"), {}, HttpError::HttpStatus, 404, "status 404"},
        {"redirect-not-followed",
         m_server.url("/status/302"),
         {},
         HttpError::HttpStatus,
         302,
         "status 302"},
        {"refused", refused, {}, HttpError::ConnectFailed, 0, ""},
        {"cut-short", m_server.url("/cut"), {}, HttpError::ReceiveFailed, 200, "0123456789"},
        {"file-scheme", "file:///etc/hostname", {}, HttpError::InvalidUrl, 0, ""},
        {"malformed-url", "http://[::1", {}, HttpError::InvalidUrl, 0, ""},
        {"header-injection",
         m_server.url("/echo"),
         {"X-A: 1\r\nX-Injected: 2"},
         HttpError::InvalidRequest,
         0,
         ""},
        {"header-without-colon",
         m_server.url("/echo"),
         {"CMD139"},
         HttpError::InvalidRequest,
         0,
         ""},
        {"header-without-name", m_server.url("/echo"), {": 1"}, HttpError::InvalidRequest, 0, ""},
    };
    for (const Row& row : rows) {
        // The explicit this-> is needed because the new local variable already hides the fixture
        // method of the same name in its own initializer.
        auto request = this->request(HttpRequest::Method::Post, row.url, row.tag);
        request->setBody(std::string("BF={}"));
        request->setHeaders(row.headers);
        client().send(request);
    }
    ASSERT_TRUE(waitForCompletions(rows.size()));

    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        const Completion* seen = completion(row.tag);
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(seen->error, row.error) << tv::httpErrorName(seen->error);
        // Success is derived from the error alone, so a 404 or a 302 counts as failed although its
        // body arrived whole.
        EXPECT_EQ(seen->succeeded, row.error == HttpError::None);
        EXPECT_EQ(seen->status, row.status);
        EXPECT_EQ(seen->body, row.body);
        // Failures say why for the log; successes have nothing to say.
        EXPECT_EQ(seen->errorText.empty(), row.error == HttpError::None) << seen->errorText;
    }
    // A line break inside a header line would put a second header on the wire, so no request that
    // reached the server may carry X-Injected.
    for (const auto& record : m_server.records()) EXPECT_FALSE(record.hasHeader("X-Injected"));
}

TEST_F(HttpClientTest, AnExchangeThatOutlastsTheTimeoutFails) {
    // Far below the server's 5000 ms sleep, so the limit must end the exchange.
    client().setTimeout(std::chrono::milliseconds(300));
    client().send(post("/sleep/5000", "BF={}", "slow"));
    ASSERT_TRUE(waitForCompletions(1));

    EXPECT_EQ(m_completions[0].error, HttpError::Timeout);
    EXPECT_FALSE(m_completions[0].succeeded);
    // The request did reach the server: it was the exchange, not the connect, that ran out.
    const auto records = m_server.records();
    ASSERT_EQ(records.size(), 1u);
    // After about 300 ms the handler is still asleep, so its record exists but is not finished.
    EXPECT_FALSE(records[0].finished);
}

}  // namespace
}  // namespace tvtest
