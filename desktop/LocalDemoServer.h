#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "desktop/ServerAddresses.h"
#include "platform/host/HostProfile.h"

// The demo server (tools/demo-server) inside the program, on a fixed loopback port so that the
// picture addresses, and with them the picture cache, stay the same from run to run; on a free
// port when that one is taken. A program built without it can only use an outside server.
class LocalDemoServer {
public:
    static constexpr int kDefaultPort = 28650;
    // The journal of a server inside a long-running program stays small.
    static constexpr size_t kJournalLimit = 200;
    // The code every text message of the local platform carries (printed on its console too).
    static constexpr const char* kSmsCode = "246810";

    LocalDemoServer();
    ~LocalDemoServer();
    LocalDemoServer(const LocalDemoServer&) = delete;
    LocalDemoServer& operator=(const LocalDemoServer&) = delete;

    static bool isAvailable();

    // False with error() set when it cannot start on `port` nor on a free one.
    bool start(int port = kDefaultPort);
    void stop();
    bool isRunning() const;
    // The addresses of the running server.
    ServerAddresses addresses() const;
    // The profile of the demo user, whom the demo server's fixtures name for the host's login;
    // none when it is not running or names nobody.
    std::optional<tv::HostProfile> demoProfile() const;
    // The profile of a fixture account, as the host's login hands it over; none for another.
    std::optional<tv::HostProfile> profileOf(int userId) const;
    const std::string& error() const { return m_error; }

private:
    struct Server;
    std::unique_ptr<Server> m_server;
    std::string m_error;
};
