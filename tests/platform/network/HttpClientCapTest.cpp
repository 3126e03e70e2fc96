#include <atomic>

#include "HttpClientHarness.h"

namespace tvtest {
namespace {

using tv::HttpError;
using tv::HttpRequest;

// A server whose answers are as large as the test says, or never end.
class HttpClientCapTest : public HttpClientTest {
protected:
    void SetUp() override {
        // /bytes/<n>: n bytes with their length announced.
        m_server.handle(NetworkTestServer::Method::Get, R"(/bytes/(\d+))",
                        [](const httplib::Request& request, httplib::Response& response) {
                            response.set_content(std::string(std::stoul(request.matches[1]), 'a'),
                                                 "text/plain");
                        });
        // /announced/<n>: announces n bytes and streams them, counting what it sent.
        m_server.handle(NetworkTestServer::Method::Get, R"(/announced/(\d+))",
                        [this](const httplib::Request& request, httplib::Response& response) {
                            response.set_content_provider(
                                std::stoul(request.matches[1]), "application/json",
                                [this](size_t, size_t length, httplib::DataSink& sink) {
                                    return stream(sink, std::min<size_t>(length, 65536));
                                });
                        });
        // /endless: chunks without end, until the client hangs up.
        m_server.handle(NetworkTestServer::Method::Get, "/endless",
                        [this](const httplib::Request&, httplib::Response& response) {
                            response.set_chunked_content_provider(
                                "application/json", [this](size_t, httplib::DataSink& sink) {
                                    return stream(sink, 65536);
                                });
                        });
        HttpClientTest::SetUp();
    }

    bool stream(httplib::DataSink& sink, size_t length) {
        const std::string block(length, ' ');
        if (!sink.write(block.data(), block.size())) return false;
        m_streamed += length;
        return m_streamed < kServerGivesUpAt;
    }

    void get(const std::string& path, const std::string& tag, size_t cap = 0) {
        auto made = request(HttpRequest::Method::Get, m_server.url(path), tag);
        made->setMaxResponseBytes(cap);
        client().send(made);
    }

    // The server stops by itself past this, so a client without a cap would still finish.
    static constexpr size_t kServerGivesUpAt = size_t{256} << 20;
    std::atomic<size_t> m_streamed{0};
};

TEST_F(HttpClientCapTest, AnswersPastTheCapFailClearlyAndKeepNoBody) {
    client().setMaxResponseBytes(1000);
    struct Row {
        const char* tag;
        std::string path;
        size_t cap;
        bool succeeds;
    };
    const std::vector<Row> rows = {
        {"just under", "/bytes/999", 0, true},
        {"at the cap", "/bytes/1000", 0, true},
        {"one over", "/bytes/1001", 0, false},
        {"own larger cap", "/bytes/5000", 5000, true},
        {"own smaller cap", "/bytes/500", 100, false},
    };
    for (const Row& row : rows) get(row.path, row.tag, row.cap);
    ASSERT_TRUE(waitForCompletions(rows.size()));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        const Completion* seen = completion(row.tag);
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(seen->succeeded, row.succeeds);
        if (row.succeeds) continue;
        EXPECT_EQ(seen->error, HttpError::TooLarge);
        EXPECT_NE(seen->errorText.find("larger than"), std::string::npos) << seen->errorText;
        EXPECT_TRUE(seen->body.empty());
    }
}

TEST_F(HttpClientCapTest, AHugeOrEndlessAnswerEndsAtTheCapNotAtTheTimeOut) {
    client().setMaxResponseBytes(4u << 20);
    client().setTimeout(std::chrono::milliseconds(30000));
    get("/announced/314572800", "300 MB");  // refused on its announced length
    ASSERT_TRUE(waitForCompletions(1));
    get("/endless", "endless");
    ASSERT_TRUE(waitForCompletions(2));
    for (const char* tag : {"300 MB", "endless"}) {
        SCOPED_TRACE(tag);
        ASSERT_NE(completion(tag), nullptr);
        // Not Timeout: the transfer stopped at the cap.
        EXPECT_EQ(completion(tag)->error, HttpError::TooLarge);
    }
    // Far less than the answers would have been went over the wire.
    EXPECT_LT(m_streamed.load(), size_t{64} << 20);
}

}  // namespace
}  // namespace tvtest
