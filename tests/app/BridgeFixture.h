#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/RecordingHost.h"
#include "protocol/HttpSender.h"
#include "support/AppTestFixture.h"

class NetHttpRequest;

namespace bridgetest {

// Keeps what the transport sends; the test answers a request when it likes.
class HeldHttpSender : public HttpSender {
public:
    void send(std::shared_ptr<tv::HttpRequest> request, bool queued, Completion done) override;

    size_t count() const { return m_sent.size(); }
    void clear() { m_sent.clear(); }
    // Main commands of the requests sent so far, in order.
    std::vector<int> commands() const;
    // The first request of the command, or null.
    const NetHttpRequest* find(int mainCMD) const;
    std::string body(int mainCMD) const;
    // Completes the first request of the command with a 200 answer; false when none was sent.
    bool answer(int mainCMD, const std::string& body) const;

private:
    struct Sent {
        std::shared_ptr<tv::HttpRequest> request;
        Completion done;
    };
    const Sent* sentOf(int mainCMD) const;

    std::vector<Sent> m_sent;
};

// The app fixture with a held transport, a recording host and the bridge and protocol singletons
// released after each test.
class BridgeFixture : public tvtest::AppTestFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    HeldHttpSender& sent() { return m_sender; }
    tv::RecordingHost& host() { return m_host; }
    // The text of the message box on screen, or "" when none is shown.
    static std::string messageText();
    // A stored user id with a successful account check behind it.
    static void logIn(int userId);

private:
    HeldHttpSender m_sender;
    tv::RecordingHost m_host;
};

}  // namespace bridgetest
