/*
 * Drives whole screens in a test: opens views by id, touches their widgets, reads what they show,
 * and inspects or answers the requests they send. By default requests are held in sent(), where
 * lookups go by command and take the newest match, and answers come from the test or from the demo
 * fixtures. After useDemoServer() the requests travel to a local server instead, and settle()
 * steps frames until they are done. Views, user and transport are reached through process-wide
 * singletons, so an override of SetUp() or TearDown() must call the one here.
 */
#include "support/ScreenFixture.h"

#include <chrono>
#include <sstream>

#include "app/AppConfig.h"
#include "app/AppViews.h"
#include "app/DataCenter.h"
#include "app/StoreKeys.h"
#include "app/TipsManager.h"
#include "app/ViewTable.h"
#include "desktop/SubsystemViews.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Scheduler.h"
#include "platform/network/HttpClient.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ImeDispatcher.h"
#include "platform/ui/Text.h"
#include "protocol/Cmd.h"
#include "protocol/DataHandler.h"
#include "protocol/NetHttpBase.h"
#include "protocol/NetHttpRequest.h"
#include "protocol/ProtocolConfig.h"
#include "protocol/ResponseHandlers.h"
#include "tools/demo-server/DemoServer.h"
#include "tools/demo-server/FixtureAnswers.h"
#include "tools/demo-server/RequestParser.h"

namespace tvtest {
namespace {

// Pictures of the demo answers, when no server runs.
constexpr const char* kDemoBase = "http://demo.test";
constexpr auto kSettleTimeout = std::chrono::seconds(10);

std::string headerValue(const tv::HttpRequest& request, const std::string& name) {
    // The colon is part of the prefix, so CMD does not match a longer name that begins with it.
    // For "CMD: 220" the prefix is 4 long, the value starts at 5 and "220" is returned; a value of
    // spaces alone gives "".
    const std::string prefix = name + ":";
    for (const std::string& line : request.headers()) {
        if (line.compare(0, prefix.size(), prefix) != 0) continue;
        const size_t start = line.find_first_not_of(' ', prefix.size());
        return start == std::string::npos ? "" : line.substr(start);
    }
    return "";
}

// Hands a captured request to the demo server's own parser, so tests look up members by the same
// rules as the server. The full URL serves as the path.
tv::demo::ReceivedRequest readRequest(const tv::HttpRequest& request, const std::string& body) {
    tv::demo::RawRequest raw;
    raw.method = request.method() == tv::HttpRequest::Method::Post ? "POST" : "GET";
    raw.path = request.url();
    raw.commandHeader = headerValue(request, "CMD");
    raw.contentType = headerValue(request, "Content-Type");
    raw.body = body;
    return tv::demo::RequestParser::read(std::move(raw));
}

}  // namespace

ScreenFixture::ScreenFixture() = default;
ScreenFixture::~ScreenFixture() = default;

void ScreenFixture::SetUp() {
    AppProtocolFixture::SetUp();
    ResponseHandlers::registerAll(*DataHandler::getInstance());
    ViewManger& views = *ViewManger::getInstance();
    registerAppViews(views);
    for (const ViewRegistrar& registrar : subsystemViews()) registrar(views);
}

void ScreenFixture::TearDown() {
    // The director is reset while client and server still exist; then the client goes before the
    // server it talks to. Only useDemoServer() sets m_server, so tests on the fake client skip
    // that part.
    tv::Director::getInstance()->reset();
    if (m_server) {
        tv::HttpClient::destroyInstance();
        m_server->stop();
    }
    AppProtocolFixture::TearDown();
}

void ScreenFixture::standIn(std::initializer_list<int> ids) {
    for (int id : ids) ViewManger::getInstance()->registerStandIn<StandInView>(id);
}

// --- views

namespace {

// The view table decides which layer call is used. A null value picks the overload without one,
// and a menu gets no value in either case. An id without a table entry gives null.
ViewBase* show(int viewId, const tv::Value* value) {
    ViewManger* views = ViewManger::getInstance();
    const ViewTableEntry* entry = ViewTable::find(viewId);
    if (!entry) return nullptr;
    switch (entry->kind) {
        case ViewKind::Menu:
            return views->showMenu(viewId);
        case ViewKind::Panel:
            return value ? views->showPanel(viewId, *value) : views->showPanel(viewId);
        case ViewKind::Screen:
            return value ? views->showView(viewId, *value) : views->showView(viewId);
    }
    return nullptr;
}

}  // namespace

ViewBase* ScreenFixture::open(int viewId) {
    ViewBase* view = show(viewId, nullptr);
    // The frame comes first: a waiting indicator raised during it would survive an earlier
    // hideWaiting().
    step();
    TipsManager::getInstance()->hideWaiting();
    return view;
}

ViewBase* ScreenFixture::open(int viewId, const tv::Value& value) {
    ViewBase* view = show(viewId, &value);
    step();
    TipsManager::getInstance()->hideWaiting();
    return view;
}

void ScreenFixture::close(int viewId) {
    ViewManger* views = ViewManger::getInstance();
    const ViewTableEntry* entry = ViewTable::find(viewId);
    if (!entry) return;
    switch (entry->kind) {
        case ViewKind::Menu:
            views->hideMenu(viewId);
            break;
        case ViewKind::Panel:
            views->hidePanel(viewId);
            break;
        case ViewKind::Screen:
            // A screen that is not the current one is left alone. The history is emptied before
            // the pop, so the pop has no earlier screen to bring back.
            if (views->getCurrViewId() == viewId) {
                views->clearHistory();
                views->popCurrView();
            }
            break;
    }
    step();
}

ViewBase* ScreenFixture::current() { return ViewManger::getInstance()->getCurrView(); }

int ScreenFixture::currentId() { return ViewManger::getInstance()->getCurrViewId(); }

// --- requests

std::vector<int> ScreenFixture::commands() const {
    std::vector<int> sentCommands;
    for (size_t i = 0; i < sent().count(); ++i) sentCommands.push_back(sent().request(i).mainCMD());
    return sentCommands;
}

int ScreenFixture::lastIndexOf(int mainCMD) const {
    // Counting from one past the element keeps the unsigned index from wrapping below zero: with 3
    // requests i runs 3, 2, 1 and looks at 2, 1, 0.
    for (size_t i = sent().count(); i > 0; --i) {
        if (sent().request(i - 1).mainCMD() == mainCMD) return static_cast<int>(i - 1);
    }
    return -1;
}

const NetHttpRequest* ScreenFixture::lastRequest(int mainCMD) const {
    const int index = lastIndexOf(mainCMD);
    return index < 0 ? nullptr : &sent().request(static_cast<size_t>(index));
}

std::string ScreenFixture::requestMember(int mainCMD, const std::string& name) const {
    const int index = lastIndexOf(mainCMD);
    if (index < 0) return "";
    const auto i = static_cast<size_t>(index);
    return readRequest(sent().request(i), sent().body(i)).member(name);
}

std::map<std::string, std::string> ScreenFixture::requestMembers(int mainCMD) const {
    std::map<std::string, std::string> members;
    const int index = lastIndexOf(mainCMD);
    if (index < 0) return members;
    const auto i = static_cast<size_t>(index);
    const tv::demo::ReceivedRequest request = readRequest(sent().request(i), sent().body(i));
    for (const auto& [name, member] : request.members) members[name] = request.member(name);
    return members;
}

bool ScreenFixture::answer(int mainCMD, const std::string& body) {
    const int index = lastIndexOf(mainCMD);
    if (index < 0) {
        ADD_FAILURE() << "no request of command " << mainCMD << " to answer";
        return false;
    }
    sent().answer(static_cast<size_t>(index), body);
    return true;
}

// Needs a loadFixtures() that succeeded, as m_fixtures is null until then. Callers take an empty
// text to mean that the command has no answer file.
std::string ScreenFixture::demoAnswer(int mainCMD) const { return m_fixtures->answer(mainCMD); }

bool ScreenFixture::loadFixtures() {
    if (m_fixtures) return true;
    m_fixtures = std::make_unique<tv::demo::FixtureAnswers>(kDemoBase);
    std::string error;
    if (m_fixtures->load(error)) return true;
    // An object that failed to load must not stay, or the next call would take it for loaded;
    // after the reset that call tries again.
    m_fixtures.reset();
    ADD_FAILURE() << "demo fixtures: " << error;
    return false;
}

bool ScreenFixture::answerFromDemo(int mainCMD) {
    if (!loadFixtures()) return false;
    const std::string body = demoAnswer(mainCMD);
    if (body.empty()) {
        ADD_FAILURE() << "the demo server has no answer file for command " << mainCMD;
        return false;
    }
    return answer(mainCMD, body);
}

bool ScreenFixture::answerAllFromDemo() {
    if (!loadFixtures()) return false;
    bool answeredAll = true;
    // count() is read anew each round because an answer can make the app send more: with 2
    // requests sent, a third one caused by answering index 0 is reached at index 2. Picture
    // requests are passed over and stay open.
    for (size_t i = 0; i < sent().count(); ++i) {
        if (sent().isCompleted(i)) continue;
        const int mainCMD = sent().request(i).mainCMD();
        if (mainCMD == Cmd::kImage) continue;
        const std::string body = demoAnswer(mainCMD);
        if (body.empty()) {
            ADD_FAILURE() << "the demo server has no answer file for command " << mainCMD;
            answeredAll = false;
            // The request is failed so that it does not stay open, and the loop goes on to report
            // the other commands without a file.
            sent().fail(i);
            continue;
        }
        sent().answer(i, body);
    }
    return answeredAll;
}

void ScreenFixture::useDemoServer() { useDemoServer(tv::demo::DemoServerOptions()); }

void ScreenFixture::useDemoServer(tv::demo::DemoServerOptions options) {
    m_server = std::make_unique<tv::demo::DemoServer>(std::move(options));
    // ASSERT_TRUE leaves only this function, so after a failed start the sender and the addresses
    // stay as they were while the test body runs on.
    ASSERT_TRUE(m_server->start()) << m_server->lastError();
    NetHttpBase::setHttpSender(nullptr);
    SERVER_FACE = m_server->serverFaceUrl();
    SERVER_FACE_NEW = m_server->platformUrl();
    PAY_FACE = m_server->payFaceUrl();
}

// Valid only after useDemoServer(); before that m_server is null.
tv::demo::DemoServer& ScreenFixture::demoServer() { return *m_server; }

// Quiet means no request on its way over two frames, and with the demo server none received
// in the second either: a request sent and answered within one frame leaves no count pending,
// while its answer still waits for the next frame.
void ScreenFixture::settle() {
    // Without a demo server the count is a constant 0, so networkAtRest() alone decides.
    auto received = [this] { return m_server ? m_server->journal().addedCount() : 0; };
    const auto deadline = std::chrono::steady_clock::now() + kSettleTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        step();
        if (!networkAtRest()) continue;
        // With 4 requests received before the second frame and 5 after it, one was served in
        // between, so the loop starts over with a fresh pair of frames.
        const size_t before = received();
        step();
        if (networkAtRest() && received() == before) return;
    }
    ADD_FAILURE() << "requests still on their way after the settle time";
}

// --- touch and reading

tv::Widget* ScreenFixture::widgetAt(const std::string& path) const {
    ViewBase* view = current();
    return view ? findWidget(view->rootWidget(), path) : nullptr;
}

bool ScreenFixture::tap(const std::string& path) { return tap(current(), path); }

bool ScreenFixture::tapIn(tv::Node* from, const std::string& path) {
    tv::Widget* widget = findWidget(from, path);
    if (!widget) ADD_FAILURE() << "no widget " << path << " to tap";
    return tap(widget);
}

void ScreenFixture::type(const std::string& path, const std::string& text) {
    typeIn(current() ? current()->rootWidget() : nullptr, path, text);
}

void ScreenFixture::typeIn(tv::Node* from, const std::string& path, const std::string& text) {
    // Both checks return from this function only. The second keeps the text from being inserted
    // when no keyboard is open after the tap.
    ASSERT_TRUE(tapIn(from, path)) << path;
    ASSERT_TRUE(tv::ImeDispatcher::getInstance()->isKeyboardOpen()) << path;
    tv::ImeDispatcher::getInstance()->insertText(text);
    step();
}

void ScreenFixture::drag(const tv::Vec2& from, const tv::Vec2& by) {
    tv::EventDispatcher* dispatcher = tv::Director::getInstance()->eventDispatcher();
    // Each drag takes a new touch id, counted from 1000. A drag from (100, 300) by (0, -50) moves
    // to and ends at (100, 250). No frame is stepped between the three events or after them, so a
    // caller that needs one steps itself.
    const int id = m_nextTouchId++;
    dispatcher->dispatchTouchBegan(id, from);
    dispatcher->dispatchTouchMoved(id, from + by);
    dispatcher->dispatchTouchEnded(id, from + by);
}

std::string ScreenFixture::textAt(tv::Node* from, const std::string& path) {
    auto* text = dynamic_cast<tv::Text*>(findWidget(from, path));
    // "(none)" stands for a widget that is not there or is not a Text, which keeps both apart from
    // a text that is empty.
    return text ? text->getString() : "(none)";
}

std::string ScreenFixture::textAt(const std::string& path) const {
    return textAt(current() ? current()->rootWidget() : nullptr, path);
}

std::string ScreenFixture::pictureAt(tv::Node* from, const std::string& path) {
    auto* image = dynamic_cast<tv::ImageView*>(findWidget(from, path));
    return image ? image->textureName() : "(none)";
}

std::string ScreenFixture::pictureAt(const std::string& path) const {
    return pictureAt(current() ? current()->rootWidget() : nullptr, path);
}

std::string ScreenFixture::messageText() {
    TipsManager* tips = TipsManager::getInstance();
    tv::Text* text = tips->messageBox() ? tips->messageText() : nullptr;
    return text ? text->getString() : "";
}

void ScreenFixture::logIn(int userId) {
    // The stored id and the login flag are both in place before checkLogin() is asked, and the
    // test fails if it does not accept them.
    tv::KeyValueStore::getInstance()->setInteger(StoreKeys::kUserId, userId);
    DataCenter* user = DataCenter::getInstance();
    user->m_isLogin = true;
    ASSERT_TRUE(user->checkLogin());
}

void ScreenFixture::useMingrenEdition() { APP_DEFINE = kMingrenAppDef; }

}  // namespace tvtest
