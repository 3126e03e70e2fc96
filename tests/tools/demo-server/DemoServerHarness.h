#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <rapidjson/document.h>

#include <memory>
#include <optional>
#include <string>

#include "tools/demo-server/DemoServer.h"

namespace demotest {

inline constexpr const char* kResultPath = "/app/reqApp/result/";
// What the client's HTTP library adds to a body it is given without a type.
inline constexpr const char* kCurlDefaultType = "application/x-www-form-urlencoded";

// A running demo server and a plain HTTP client on its port.
class DemoServerTest : public testing::Test {
protected:
    void SetUp() override { startWith({}); }

    void startWith(tv::demo::DemoServerOptions options) {
        m_server = std::make_unique<tv::demo::DemoServer>(std::move(options));
        ASSERT_TRUE(m_server->start()) << m_server->lastError();
        m_client = std::make_unique<httplib::Client>("127.0.0.1", m_server->port());
        m_client->set_read_timeout(10, 0);
    }

    tv::demo::DemoServer& server() { return *m_server; }
    httplib::Client& client() { return *m_client; }

    // A POST as the client sends it: one "CMD:" header (none when `command` is empty).
    httplib::Result post(const std::string& path, const std::optional<std::string>& command,
                         const std::string& body,
                         const std::string& contentType = kCurlDefaultType) {
        httplib::Headers headers;
        if (command) headers.emplace("CMD", *command);
        return m_client->Post(path.c_str(), headers, body, contentType.c_str());
    }

    httplib::Result postBf(int command, const std::string& json) {
        return post(kResultPath, std::to_string(command), "BF=" + json);
    }

    // The answer's JSON; fails the test when it is not an object.
    static rapidjson::Document answerOf(const httplib::Result& result) {
        rapidjson::Document document;
        EXPECT_TRUE(result) << "no answer";
        if (!result) return document;
        document.Parse(result->body.c_str(), result->body.size());
        EXPECT_TRUE(!document.HasParseError() && document.IsObject()) << result->body;
        return document;
    }

    static int responseCode(const rapidjson::Document& answer) {
        return answer.IsObject() && answer.HasMember("responseCode") &&
                       answer["responseCode"].IsInt()
                   ? answer["responseCode"].GetInt()
                   : -100;
    }

    // The last journal entry, waiting briefly for it since the journal is written after answering.
    tv::demo::ReceivedRequest lastEntry(size_t expectedCount) {
        EXPECT_TRUE(m_server->journal().waitForSize(expectedCount, std::chrono::seconds(5)));
        const auto entries = m_server->journal().entries();
        return entries.empty() ? tv::demo::ReceivedRequest() : entries.back();
    }

private:
    std::unique_ptr<tv::demo::DemoServer> m_server;
    std::unique_ptr<httplib::Client> m_client;
};

// The upload body exactly as the client's transport writes it.
inline std::string clientMultipartBody(const std::string& boundary, const std::string& json,
                                       const std::string& file) {
    std::string body = "--" + boundary + "\r\n";
    body += "Content-Disposition:form-data; name=\"json\"; \r\n\r\n";
    body += json + "\r\n";
    body += "--" + boundary + "\r\n";
    body += "Content-Disposition:form-data; name=\"fileUp\"; filename=\"xxx.png\"\r\n";
    body += "Content-Type:image/pjpeg\r\n\r\n";
    body += file + "\r\n";
    body += "--" + boundary + "--\r\n";
    body += '\0';
    return body;
}

// Sends raw bytes on a fresh connection and returns the one answer that comes back.
std::string rawExchange(int port, const std::string& bytes);
// Sends raw bytes on a fresh connection and hangs up.
void rawSendAndClose(int port, const std::string& bytes);

}  // namespace demotest
