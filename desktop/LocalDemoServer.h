#pragma once

#include <memory>
#include <optional>
#include <string>

#include "desktop/ServerAddresses.h"
#include "platform/host/HostProfile.h"

// The demo server (tools/demo-server) inside the program, on a free loopback port. A program
// built without it can only use an outside server.
class LocalDemoServer {
public:
    LocalDemoServer();
    ~LocalDemoServer();
    LocalDemoServer(const LocalDemoServer&) = delete;
    LocalDemoServer& operator=(const LocalDemoServer&) = delete;

    static bool isAvailable();

    // False with error() set when it cannot start.
    bool start();
    void stop();
    bool isRunning() const;
    // The addresses of the running server.
    ServerAddresses addresses() const;
    // The profile of the demo user, whom the demo server's fixtures name for the host's login;
    // none when it is not running or names nobody.
    std::optional<tv::HostProfile> demoProfile() const;
    const std::string& error() const { return m_error; }

private:
    struct Server;
    std::unique_ptr<Server> m_server;
    std::string m_error;
};
