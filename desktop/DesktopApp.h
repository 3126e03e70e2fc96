#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/AppViews.h"
#include "desktop/DesktopSettings.h"
#include "desktop/ServerAddresses.h"

namespace tv {
class DesktopHost;
class Node;
}  // namespace tv

class LocalDemoServer;
class TrevApplication;

// Boots the library the way a phone's host would: files, edition, servers, the desktop host,
// then the app entry and its launch. Shutting down releases the app (director first, then the
// managers in their order), the share kit and the host, and stops the demo server last, once
// nothing can send to it any more.
class DesktopApp {
public:
    static constexpr float kDesignWidth = 720;
    static constexpr float kDesignHeight = 1280;
    // How long a tour frame waits for the network before it goes on regardless.
    static constexpr int kNetworkSettleMilliseconds = 15000;

    explicit DesktopApp(DesktopSettings settings, std::vector<ViewRegistrar> registrars = {});
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // False with error() set when something the app needs is missing.
    bool boot();
    void shutdown();
    // The app again in the edition, with the same servers (the demo server keeps what it knows)
    // and the same files; false with error() set when it cannot start.
    bool relaunch(Edition edition);
    // The user logs out and logs in again on the host's login page as a demo account; false
    // with error() set when there is no such account.
    bool logInAs(int userId);

    bool isBooted() const { return m_app != nullptr; }
    const std::string& error() const { return m_error; }
    const ServerAddresses& addresses() const { return m_addresses; }
    const std::string& resourceDir() const { return m_resourceDir; }

    // Where a tour looks widgets up: the current screen, then the whole scene.
    static std::vector<tv::Node*> widgetRoots();
    // Waits until every request sent has its answer queued for the next frame, so a tour sees
    // the same screens however fast the server is.
    static void settleNetwork();

private:
    bool fail(std::string error);
    bool setUpFiles();
    bool setUpServers();
    void setUpEdition() const;

    DesktopSettings m_settings;
    std::vector<ViewRegistrar> m_registrars;
    std::unique_ptr<LocalDemoServer> m_server;
    std::unique_ptr<tv::DesktopHost> m_host;
    std::unique_ptr<TrevApplication> m_app;
    ServerAddresses m_addresses;
    std::string m_resourceDir;
    std::string m_error;
};
