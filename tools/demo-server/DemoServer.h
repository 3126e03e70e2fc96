#pragma once

#include <memory>
#include <string>
#include <thread>

#include "tools/demo-server/DemoServerOptions.h"
#include "tools/demo-server/DemoState.h"
#include "tools/demo-server/FixtureStore.h"
#include "tools/demo-server/Journal.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace tv::demo {

struct Answer;
struct ReceivedRequest;

// The app server and the account and payment platform on 127.0.0.1, answering from the
// fixture folder. The app server's result endpoint is serverFaceUrl() (uploads go to path words
// below it), the platform lives under platformUrl(), pictures under baseUrl() + "/images/".
class DemoServer {
public:
    explicit DemoServer(DemoServerOptions options = {});
    ~DemoServer();
    DemoServer(const DemoServer&) = delete;
    DemoServer& operator=(const DemoServer&) = delete;

    // Port 0 takes a free port. False, with lastError() saying why, when the fixtures do not
    // load or the port cannot be bound.
    bool start(int port = 0);
    void stop();
    bool isRunning() const;

    int port() const { return m_port; }
    std::string baseUrl() const;        // "http://127.0.0.1:<port>"
    std::string serverFaceUrl() const;  // the app server's result endpoint, ending in "/"
    std::string platformUrl() const;    // the platform's base address, ending in "/"
    std::string payFaceUrl() const;     // the payment page
    std::string pictureUrl(const std::string& name) const;
    const std::string& lastError() const { return m_lastError; }

    Journal& journal() { return m_journal; }
    DemoState& state() { return m_state; }
    // The fixtures' account that the desktop host's login hands over (null before start(), or
    // when the fixtures name none).
    const DemoAccount* hostLoginAccount() const { return m_fixtures.hostLoginAccount(); }
    // An account of the fixtures by its user id; null for any other.
    const DemoAccount* fixtureAccount(int userId) const;

private:
    bool fail(std::string error);
    bool loadFixtures();
    void installRoutes();
    void answerPost(const httplib::Request& request, httplib::Response& response);
    void answerPicture(const httplib::Request& request, httplib::Response& response);
    void answerPaymentPage(const httplib::Request& request, httplib::Response& response);
    void answerLibraryError(const httplib::Request& request, httplib::Response& response);
    Answer answerFor(const ReceivedRequest& request);
    void send(const Answer& answer, ReceivedRequest& request, httplib::Response& response);

    DemoServerOptions m_options;
    FixtureStore m_fixtures;
    DemoState m_state;
    Journal m_journal;
    std::unique_ptr<httplib::Server> m_http;
    std::thread m_thread;
    int m_port = -1;
    std::string m_baseUrl;
    std::string m_lastError;
};

}  // namespace tv::demo
