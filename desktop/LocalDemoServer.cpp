/*
 * Runs the demo server inside the program and translates its data into the types the desktop uses.
 * start() has to succeed before addresses() or the profiles hold anything useful; stop() drops the
 * server, and the destructor calls it too. The Server struct hides the demo server's type from the
 * header, so a build without TREV_HAS_DEMO_SERVER compiles against the same class, with a start()
 * that fails and lookups that come back empty.
 */
#include "desktop/LocalDemoServer.h"

#include "platform/engine/Log.h"

#if TREV_HAS_DEMO_SERVER
#include "tools/demo-server/DemoServer.h"

struct LocalDemoServer::Server {
    Server() : demo(options()) {}
    // Static because it runs in the constructor's initializer list, before demo exists.
    static tv::demo::DemoServerOptions options() {
        tv::demo::DemoServerOptions options;
        options.journalLimit = kJournalLimit;
        // Every SMS of the desktop's platform carries one code, so tours can type it.
        options.smsCode = kSmsCode;
        return options;
    }
    tv::demo::DemoServer demo;
};

bool LocalDemoServer::isAvailable() { return true; }

bool LocalDemoServer::start(int port) {
    // A second start keeps the running server and its port, whatever port is asked for now.
    if (isRunning()) return true;
    m_server = std::make_unique<Server>();
    // Two tries share this method. With 28650 taken, the first one fails, a fresh Server replaces
    // the failed one and port becomes 0, which leads into the second try on a free port. A caller
    // who passes 0 goes straight there.
    if (port != 0 && !m_server->demo.start(port)) {
        tv::Log::info("demo server: port %d is taken (%s); using a free one", port,
                      m_server->demo.lastError().c_str());
        m_server = std::make_unique<Server>();
        port = 0;
    }
    if (port == 0 && !m_server->demo.start(0)) {
        m_error = "the demo server did not start: " + m_server->demo.lastError();
        // Dropped so that a failed start leaves the same state as no start, and addresses()
        // returns empty values.
        m_server.reset();
        return false;
    }
    tv::Log::info("demo server listening on %s", m_server->demo.baseUrl().c_str());
    return true;
}

bool LocalDemoServer::isRunning() const { return m_server && m_server->demo.isRunning(); }

ServerAddresses LocalDemoServer::addresses() const {
    if (!m_server) return {};
    const tv::demo::DemoServer& demo = m_server->demo;
    // The base fills all six addresses; the server's own answers then replace three of them, and
    // the return addresses stay derived from the base.
    ServerAddresses addresses = ServerAddresses::fromBase(demo.baseUrl());
    addresses.serverFace = demo.serverFaceUrl();
    addresses.serverFaceNew = demo.platformUrl();
    addresses.payFace = demo.payFaceUrl();
    return addresses;
}

std::optional<tv::HostProfile> LocalDemoServer::demoProfile() const {
    if (!isRunning()) return std::nullopt;
    // The server names only the account; profileOf() then looks it up by id, so both ways give a
    // profile with the same fields filled.
    const tv::demo::DemoAccount* account = m_server->demo.hostLoginAccount();
    return account ? profileOf(account->userId) : std::nullopt;
}

std::optional<tv::HostProfile> LocalDemoServer::profileOf(int userId) const {
    if (!isRunning()) return std::nullopt;
    const tv::demo::DemoAccount* account = m_server->demo.fixtureAccount(userId);
    if (!account) return std::nullopt;
    tv::HostProfile profile;
    profile.userId = account->userId;
    profile.isSetPayPwd = account->isSetPayPwd;
    profile.nickName = account->nickName;
    profile.sex = account->sex;
    profile.mobile = account->mobile;
    profile.money = account->money;
    // The account's photo is turned into a full address on this server. An empty one is left
    // empty, as an address built from it would name no picture.
    if (!account->photo.empty()) profile.photo = m_server->demo.pictureUrl(account->photo);
    return profile;
}

void LocalDemoServer::stop() {
    // Does nothing when no server exists, so a stop() followed by the destructor's own is
    // harmless.
    if (m_server) m_server->demo.stop();
    m_server.reset();
}

#else

// Empty, but it must be defined: the unique_ptr in the class needs a complete type where the
// constructor and destructor below are compiled.
struct LocalDemoServer::Server {};

bool LocalDemoServer::isAvailable() { return false; }

bool LocalDemoServer::start(int) {
    m_error = "this program was built without the demo server; give --server URL";
    return false;
}

bool LocalDemoServer::isRunning() const { return false; }

ServerAddresses LocalDemoServer::addresses() const { return {}; }

std::optional<tv::HostProfile> LocalDemoServer::demoProfile() const { return std::nullopt; }

std::optional<tv::HostProfile> LocalDemoServer::profileOf(int) const { return std::nullopt; }

void LocalDemoServer::stop() {}

#endif

LocalDemoServer::LocalDemoServer() = default;

// Defined here and not in the header, since destroying m_server needs the full Server type.
LocalDemoServer::~LocalDemoServer() { stop(); }
