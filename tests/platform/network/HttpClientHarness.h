/*
 * Gives HTTP client tests a local server, a recording callback and frames advanced by hand. A test
 * builds requests through the fixture, sends them with the singleton client, then steps the
 * director until enough completions are recorded or the patience runs out. The recorded state has
 * no lock, because callbacks are expected to run inside a director step on the test's own thread.
 */
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Director.h"
#include "platform/network/HttpClient.h"
#include "support/NetworkTestServer.h"

namespace tvtest {

// What a completion callback saw.
struct Completion {
    std::string tag;
    bool succeeded = false;
    long status = 0;
    tv::HttpError error = tv::HttpError::None;
    std::string errorText;
    std::string body;
    std::thread::id thread;
    // Copied from m_stepping when the callback runs, which tells delivery within a frame from
    // delivery inside send() or between frames.
    bool duringStep = false;
    // Shares ownership, so a test can still inspect the request after the client has let go of it.
    std::shared_ptr<tv::HttpRequest> request;
    tv::HttpClient* client = nullptr;
};

// A started test server, a client, and a director stepped frame by frame with a bounded wait.
class HttpClientTest : public testing::Test {
protected:
    // An upper bound, not a delay: waits return as soon as their condition holds.
    static constexpr std::chrono::milliseconds kPatience{10000};

    void SetUp() override { ASSERT_TRUE(m_server.start()); }

    void TearDown() override {
        // The client goes first, while the server is still up: this cancels its transfers and
        // drops undelivered completions, whose callbacks hold a pointer to this fixture.
        tv::HttpClient::destroyInstance();
        tv::Director::getInstance()->reset();
        m_server.stop();
    }

    tv::HttpClient& client() { return *tv::HttpClient::getInstance(); }

    std::shared_ptr<tv::HttpRequest> request(tv::HttpRequest::Method method, const std::string& url,
                                             const std::string& tag) {
        auto request = std::make_shared<tv::HttpRequest>(method, url);
        request->setTag(tag);
        record(*request);
        return request;
    }

    std::shared_ptr<tv::HttpRequest> post(const std::string& path, const std::string& body,
                                          const std::string& tag) {
        auto made = request(tv::HttpRequest::Method::Post, m_server.url(path), tag);
        made->setBody(body);
        return made;
    }

    // Points the request's callback at m_completions.
    void record(tv::HttpRequest& request) {
        request.setCallback([this](tv::HttpClient& client, const tv::HttpResponse& response) {
            Completion seen;
            seen.tag = response.request()->tag();
            seen.succeeded = response.succeeded();
            seen.status = response.statusCode();
            seen.error = response.error();
            seen.errorText = response.errorText();
            seen.body = response.bodyText();
            seen.thread = std::this_thread::get_id();
            seen.duringStep = m_stepping;
            seen.request = response.request();
            seen.client = &client;
            m_completions.push_back(std::move(seen));
        });
    }

    void stepOnce() {
        m_stepping = true;
        tv::Director::getInstance()->step(1.0f / 60.0f);
        m_stepping = false;
    }

    // Steps frames until `done` holds or the patience runs out.
    bool stepUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds patience = kPatience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < deadline) {
            stepOnce();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One last check without a step, since the deadline may pass during the sleep; with zero
        // patience it is the only check.
        return done();
    }

    bool waitForCompletions(size_t count) {
        // More completions than asked for also end the wait, so a test that needs an exact number
        // must check the size itself.
        return stepUntil([&] { return m_completions.size() >= count; });
    }

    // Without stepping: until every sent request's completion waits on the main thread.
    bool waitUntilHandedOver() {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        // Callbacks have not run when this reaches zero; the completions still need a stepOnce()
        // to be delivered.
        while (client().pendingCount() > 0) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    void stepFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            stepOnce();
            // Gives background threads real time to act: 30 frames take at least 60 ms.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Returns the first match, or null. The pointer refers into m_completions, so stepping further
    // may invalidate it when the vector grows.
    const Completion* completion(const std::string& tag) const {
        for (const Completion& seen : m_completions) {
            if (seen.tag == tag) return &seen;
        }
        return nullptr;
    }

    // A loopback port nobody listens on.
    static int closedPort() {
        // The address keeps port 0, so bind lets the system pick a free port and getsockname reads
        // it back. The socket never listens and is closed again, so a connection to that port is
        // refused.
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(socket);
        return ntohs(address.sin_port);
    }

    NetworkTestServer m_server;
    std::vector<Completion> m_completions;
    bool m_stepping = false;
};

}  // namespace tvtest
