/*
 * Starts, restarts and stops the app inside a desktop process. boot checks the folders, settles
 * the server addresses and the edition, then builds the host and hands it to the app, which is
 * launched last. Any failure on the way puts its text into m_error and takes down what was already
 * built. relaunch replaces the app and its host but leaves m_server running, and logInAs changes
 * the account in a running app. The tour helpers at the end only look at the engine's shared
 * instances, not at this object.
 */
#include "desktop/DesktopApp.h"

#include <chrono>
#include <filesystem>
#include <thread>
#include <utility>

#include "app/ApiDelegate.h"
#include "app/AppConfig.h"
#include "app/AppEntry.h"
#include "app/DataCenter.h"
#include "app/TrevApplication.h"
#include "app/ViewBase.h"
#include "app/ViewManger.h"
#include "desktop/LocalDemoServer.h"
#include "desktop/PaymentPage.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/host/DesktopHost.h"
#include "platform/network/HttpClient.h"
#include "platform/share/ShareKit.h"

namespace {

// The camera and the album pick from the demo server's pictures unless told otherwise.
std::string defaultPictureFolder() {
#if TREV_HAS_DEMO_SERVER
    return std::string(TREV_DEMO_FIXTURE_DIR) + "/images";
#else
    return {};
#endif
}

}  // namespace

DesktopApp::DesktopApp(DesktopSettings settings, std::vector<ViewRegistrar> registrars)
    : m_settings(std::move(settings)), m_registrars(std::move(registrars)) {}

DesktopApp::~DesktopApp() { shutdown(); }

// Returns false so that a caller can set the error and leave in one statement.
bool DesktopApp::fail(std::string error) {
    m_error = std::move(error);
    return false;
}

bool DesktopApp::boot() {
    // A second call while the app runs changes nothing; relaunch therefore drops m_app before it
    // calls boot.
    if (m_app) return true;
    m_error.clear();
    // shutdown leaves m_error alone, so the reason set by the failed step survives it.
    if (!setUpFiles() || !setUpServers()) {
        shutdown();
        return false;
    }
    setUpEdition();
    tv::Director::getInstance()->setDesignSize(tv::Size(kDesignWidth, kDesignHeight));
    // Defaults are filled into a copy, so m_settings.host keeps only what the user asked for and a
    // relaunch works the defaults out afresh.
    tv::DesktopHostConfig host = m_settings.host;
    if (host.pictureFolder.empty()) host.pictureFolder = defaultPictureFolder();
    if (!host.paymentPage) host.paymentPage = &PaymentPage::open;
    // With its own demo server the program logs in as the demo user, so every screen can be
    // tapped through; a profile of the command line, or --logged-out, decides otherwise.
    if (m_server && !host.profile && !m_settings.loggedOut) host.profile = m_server->demoProfile();
    m_host = std::make_unique<tv::DesktopHost>(std::move(host));
    // The app gets a plain pointer to the host, so m_host must outlive m_app; shutdown and
    // relaunch release them in that order.
    m_app = loadTrevLibrary(m_host.get(), m_registrars);
    if (!m_app->launch()) {
        shutdown();
        return fail("the app's main scene could not be made");
    }
    return true;
}

// The old app goes before its share kit and host. If the new boot fails, its cleanup also stops
// the demo server that was kept until then.
bool DesktopApp::relaunch(Edition edition) {
    m_app.reset();
    tv::ShareKit::destroyInstance();
    m_host.reset();
    m_settings.edition = edition;
    return boot();
}

// Accounts come from the demo server, so with an outside server this fails for every id. True
// means that the login was started; its outcome is not checked here.
bool DesktopApp::logInAs(int userId) {
    const std::optional<tv::HostProfile> profile =
        m_server ? m_server->profileOf(userId) : std::nullopt;
    if (!m_host || !profile) return fail("no demo account " + std::to_string(userId));
    // The profile has to be in the host before doLogin, or the login would still find the former
    // account.
    m_host->setProfile(profile);
    DataCenter* user = DataCenter::getInstance();
    user->logout();
    user->m_isLogin = false;
    ApiDelegate::getInstance()->doLogin();
    return true;
}

void DesktopApp::shutdown() {
    m_app.reset();
    tv::ShareKit::destroyInstance();
    m_host.reset();
    // The test lets this run when no demo server was started, as with outside addresses or after
    // an early failure in boot.
    if (m_server) m_server->stop();
    m_server.reset();
}

namespace {

// An empty path stays empty, because the callers read it as "not set". The path is tidied without
// looking at the disk: "shots/../data" started from /work becomes /work/data. If no absolute path
// can be made, the text is returned unchanged.
std::string absoluteFolder(const std::string& path) {
    if (path.empty()) return path;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

}  // namespace

bool DesktopApp::setUpFiles() {
    tv::FileUtils* files = tv::FileUtils::getInstance();
    // Relative names would be looked up through the resource search paths.
    m_settings.writableDir = absoluteFolder(m_settings.writableDir);
    m_settings.host.pictureFolder = absoluteFolder(m_settings.host.pictureFolder);
    m_resourceDir = m_settings.resourceDir.empty() ? std::string(TREV_RESOURCE_DIR)
                                                   : absoluteFolder(m_settings.resourceDir);
    if (!files->isDirectoryExist(m_resourceDir))
        return fail("resource folder '" + m_resourceDir + "' not found");
    files->setSearchPaths({m_resourceDir});
    if (!m_settings.writableDir.empty()) {
        if (!files->createDirectory(m_settings.writableDir)) {
            return fail("cannot create the writable directory '" + m_settings.writableDir + "'");
        }
        files->setWritablePath(m_settings.writableDir);
    }
    const std::string writable = files->writablePath();
    // Checked even when no directory was given, since the engine's own default may be unusable as
    // well.
    if (!files->isDirectoryExist(writable))
        return fail("cannot use the writable directory '" + writable + "'");
    const std::string& pictures = m_settings.host.pictureFolder;
    // Only a folder the user named is checked; an empty one is filled in later by boot.
    if (!pictures.empty() && !files->isDirectoryExist(pictures)) {
        return fail("picture folder '" + pictures + "' not found");
    }
    return true;
}

bool DesktopApp::setUpServers() {
    if (m_settings.usesOutsideServer()) {
        // A base address, or else the current set, supplies all addresses first; the single
        // options then replace their own one, so they win over the base.
        m_addresses = m_settings.serverBase.empty()
                          ? ServerAddresses::current()
                          : ServerAddresses::fromBase(m_settings.serverBase);
        if (!m_settings.serverFace.empty()) m_addresses.serverFace = m_settings.serverFace;
        if (!m_settings.serverFaceNew.empty()) m_addresses.serverFaceNew = m_settings.serverFaceNew;
        if (!m_settings.payFace.empty()) m_addresses.payFace = m_settings.payFace;
    } else {
        // A relaunch keeps the demo server that runs.
        if (!m_server) {
            m_server = std::make_unique<LocalDemoServer>();
            if (!m_server->start()) return fail(m_server->error());
        }
        m_addresses = m_server->addresses();
    }
    // Has to happen before boot loads the app, which then starts with these addresses.
    m_addresses.apply();
    tv::Log::info("app server %s, platform %s", m_addresses.serverFace.c_str(),
                  m_addresses.serverFaceNew.c_str());
    return true;
}

void DesktopApp::setUpEdition() const {
    // Every edition other than Celebrity gets the user definition.
    APP_DEFINE = m_settings.edition == Edition::Celebrity ? kMingrenAppDef : kUserAppDef;
}

std::vector<tv::Node*> DesktopApp::widgetRoots() {
    std::vector<tv::Node*> roots;
    // The screen comes first, so a lookup that goes through the roots in order meets its widgets
    // before others in the scene. Either may be absent, and the list may be empty.
    if (ViewBase* screen = ViewManger::getInstance()->getCurrView()) roots.push_back(screen);
    if (tv::Scene* scene = tv::Director::getInstance()->runningScene()) roots.push_back(scene);
    return roots;
}

void DesktopApp::settleNetwork() {
    const tv::HttpClient* http = tv::HttpClient::getInstance();
    // A steady clock keeps the limit right even if the system time is changed during the wait.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kNetworkSettleMilliseconds);
    while (http->pendingCount() > 0) {
        // Running out of time is only logged, so one hanging request delays a tour by about 15
        // seconds but doesn't stop it.
        if (std::chrono::steady_clock::now() >= deadline) {
            tv::Log::warning("tour: %zu requests still unanswered after %d ms; going on",
                             http->pendingCount(), kNetworkSettleMilliseconds);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
