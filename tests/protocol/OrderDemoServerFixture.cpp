/*
 * Runs request operations over HTTP against a demo server and compares the outcome with what each
 * road expects. SetUp starts the server and points the protocol's URLs at it; runRoads then resets
 * the records, sends one road and lets waitForRoad run frames until the answers are in. Listeners
 * fill m_heard and the server fills its journal, so a test has to call listen or listenAndKeep
 * before runRoads for an event to be noticed.
 */
#include "OrderDemoServerFixture.h"

#include <chrono>

#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/StoreKeys.h"
#include "app/TipsManager.h"
#include "platform/engine/EventCustom.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/network/HttpClient.h"
#include "protocol/DataHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/NetHttpBase.h"
#include "protocol/ProtocolConfig.h"

namespace tvtest::orderparsers {
namespace {

constexpr int kUser = 57;
constexpr auto kRoadTimeout = std::chrono::seconds(10);

}  // namespace

tv::demo::DemoServerOptions OrderDemoServerFixture::serverOptions() {
    tv::demo::DemoServerOptions options;
    options.smsCode = kSmsCode;
    options.onSms = [](const std::string&, const std::string&) {};
    return options;
}

void OrderDemoServerFixture::SetUp() {
    // The server has to be up before its URLs are read below. A failed start ends SetUp here;
    // GoogleTest then skips the test body but still calls TearDown.
    ASSERT_TRUE(m_server.start()) << m_server.lastError();
    ProtocolTestFixture::SetUp();
    NetHttpBase::setHttpSender(nullptr);
    SERVER_FACE = m_server.serverFaceUrl();
    SERVER_FACE_NEW = m_server.platformUrl();
    PAY_FACE = m_server.payFaceUrl();
    registerProtocolHandlers(*DataHandler::getInstance());
    tv::KeyValueStore::getInstance()->setInteger(StoreKeys::kUserId, kUser);
    DataCenter::getInstance()->m_isLogin = true;
    ASSERT_TRUE(DataCenter::getInstance()->checkLogin());
}

void OrderDemoServerFixture::TearDown() {
    // The client goes first and the server last, so the server is still there while its client
    // shuts down.
    tv::HttpClient::destroyInstance();
    ProtocolTestFixture::TearDown();
    m_server.stop();
}

void OrderDemoServerFixture::listen(std::initializer_list<const char*> names) {
    for (const char* name : names) addRecorder(name, {});
}

void OrderDemoServerFixture::addRecorder(const char* name, std::function<void(void*)> afterCheck) {
    EventCenter::getInstance()->addListener(name, [this, name, afterCheck](tv::EventCustom* event) {
        m_heard.push_back(name);
        // Runs before afterCheck, which may delete the data. The name comparison keeps the check
        // off the road's other events, whose data may have another type.
        if (m_check && m_checkedEvent == name) m_check(event->userData());
        if (afterCheck) afterCheck(event->userData());
    });
}

// Until the road's requests are journaled, every answer has reached its parser (a frame runs
// the completions handed over) and no follow-up request is still out.
void OrderDemoServerFixture::waitForRoad(const Road& road) {
    // Running out of time reports nothing here; the loop ends and runRoads compares whatever has
    // arrived.
    const auto deadline = std::chrono::steady_clock::now() + kRoadTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        step();
        if (!finished(road) || !networkAtRest()) continue;
        step();
        if (networkAtRest()) return;
    }
}

bool OrderDemoServerFixture::finished(const Road& road) {
    // A surplus passes, so runRoads can report it without waiting for the timeout: with two
    // commands expected, one entry keeps waiting and three go on.
    if (m_server.journal().size() < road.journaled.size()) return false;
    if (road.event.empty()) return true;
    return !m_heard.empty() && m_heard.back() == road.event;
}

void OrderDemoServerFixture::runRoads(const std::vector<Road>& roads) {
    for (const Road& road : roads) {
        SCOPED_TRACE(road.label);
        TipsManager::release();
        m_server.journal().clear();
        m_heard.clear();
        m_checkedEvent = road.event;
        m_check = road.check;
        road.send(*NetHttp::getInstance());
        waitForRoad(road);
        std::vector<int> journaled;
        for (const auto& entry : m_server.journal().entries()) {
            journaled.push_back(entry.command);
            EXPECT_TRUE(entry.error.empty()) << entry.command << ": " << entry.error;
        }
        EXPECT_EQ(journaled, road.journaled);
        if (road.event.empty()) {
            EXPECT_TRUE(m_heard.empty());
        } else {
            EXPECT_FALSE(m_heard.empty());
            if (!m_heard.empty()) {
                EXPECT_EQ(m_heard.back(), road.event);
            }
        }
        m_check = {};
    }
}

}  // namespace tvtest::orderparsers
