/*
 * Runs one parser on one answer and records its effects for the test to inspect. listen()
 * registers listeners that append to m_events and run m_check; offer() clears the old records,
 * installs the check and calls doRes. listen() therefore has to come before offer(), and the
 * accessors describe only what happened since the latest offer.
 */
#include "UserDataParserFixture.h"

#include "app/EventCenter.h"
#include "app/TipsManager.h"
#include "platform/engine/EventCustom.h"
#include "protocol/IHandler.h"
#include "support/LogCapture.h"
#include "tools/demo-server/FixtureStore.h"

namespace tvtest {

std::vector<std::string> UserDataParserFixture::badBodies() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes inside the bodies; a plain literal would end at the first
    // one, making "\0{..." just another empty body.
    return {
        "",
        "{",
        "not json",
        "{\"responseCode\":1}x",
        "[1,2]",
        "[{\"responseCode\":1}]",
        "null",
        "\"text\"",
        "12",
        "{\"responseCode\":1,\"responseMsg\":\"a\0b\"}"s,
        "\0{\"responseCode\":1}"s,
        "{\"responseCode\":1,\"price\":1e999}",
        std::string(200000, '[') + std::string(200000, ']'),
        "{\"a\":" + std::string(200000, '['),
    };
}

void UserDataParserFixture::expectBadBodiesClaimedQuietly(IHandler& handler,
                                                          std::span<const int> commands, int subCMD,
                                                          const std::string& tag) {
    expectLog("GetParseError");
    for (const int mainCMD : commands) {
        for (const std::string& body : badBodies()) {
            // Some bodies are hundreds of thousands of characters long, so the trace shows only
            // the first 40.
            SCOPED_TRACE(std::to_string(mainCMD) + " " + body.substr(0, 40));
            EXPECT_EQ(offer(handler, mainCMD, body, {}, subCMD, tag), 1);
            EXPECT_TRUE(events().empty());
            EXPECT_EQ(shownMessage(), "");
            EXPECT_TRUE(sentCommands().empty());
        }
    }
}

std::string UserDataParserFixture::demoAnswer(const std::string& name) {
    // Loaded on the first call and shared by later ones, so the directory is read once per test
    // run.
    static const tv::demo::FixtureStore store = [] {
        tv::demo::FixtureStore fixtures;
        std::string error;
        EXPECT_TRUE(fixtures.load(TREV_DEMO_FIXTURE_DIR, error)) << error;
        return fixtures;
    }();
    EXPECT_TRUE(store.hasAnswer(name)) << name;
    return store.answer(name, "http://demo.test");
}

void UserDataParserFixture::listen(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const std::string event = name;
        // The name is captured by value because the listener outlives this loop step.
        EventCenter::getInstance()->addListener(event, [this, event](tv::EventCustom* custom) {
            m_events.push_back(event);
            if (m_check) m_check(custom->userData());
        });
    }
}

int UserDataParserFixture::offer(IHandler& handler, int mainCMD, const std::string& body,
                                 DataCheck check, int subCMD, const std::string& tag) {
    // The resets come before doRes, so nothing from an earlier answer can be mistaken for an
    // effect of this one.
    TipsManager::release();
    m_events.clear();
    sent().clear();
    m_check = std::move(check);
    std::vector<char> bytes(body.begin(), body.end());
    const int claimed = handler.doRes(mainCMD, subCMD, &bytes, tag);
    // Checks often capture a test's locals by reference, so none may stay behind for a later event
    // to call.
    m_check = {};
    return claimed;
}

std::string UserDataParserFixture::shownMessage() {
    return TipsManager::getInstance()->messageBox() ? messageText() : "";
}

std::vector<int> UserDataParserFixture::sentCommands() {
    std::vector<int> commands;
    for (size_t i = 0; i < sent().count(); ++i) commands.push_back(sent().request(i).mainCMD());
    return commands;
}

}  // namespace tvtest
