/*
 * Hands single answers to a handler's doRes and compares the claim, events, message box text and
 * follow-up requests with what a test expects. Listeners added through listen or listenAndKeep
 * write to m_heard and run the current m_check while the event is dispatched. offer resets this
 * state before each answer, so the readers below describe the latest offer and have to be called
 * before the next one.
 */
#include "OrderParserFixture.h"

#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/TipsManager.h"
#include "platform/engine/EventCustom.h"
#include "protocol/IHandler.h"
#include "support/LogCapture.h"

namespace tvtest::orderparsers {

void OrderParserFixture::SetUp() {
    ProtocolTestFixture::SetUp();
    DataCenter::getInstance()->setUserID(kUser);
}

void OrderParserFixture::listen(std::initializer_list<const char*> names) {
    for (const char* name : names) addRecorder(name, {});
}

void OrderParserFixture::addRecorder(const char* name, std::function<void(void*)> afterCheck) {
    EventCenter::getInstance()->addListener(name, [this, name, afterCheck](tv::EventCustom* event) {
        m_heard.push_back(name);
        // Has to come before afterCheck, which deletes the data for listeners added with
        // listenAndKeep.
        if (m_check) m_check(event->userData());
        if (afterCheck) afterCheck(event->userData());
    });
}

int OrderParserFixture::offer(IHandler& handler, int mainCMD, const std::string& body, int subCMD,
                              const std::string& tag, DataCheck check) {
    TipsManager::release();
    sent().clear();
    m_heard.clear();
    m_check = std::move(check);
    // The handler takes a pointer to a mutable buffer, so the body is copied. Copying by range
    // keeps zero bytes inside the body and adds no terminator.
    std::vector<char> bytes(body.begin(), body.end());
    const int claimed = handler.doRes(mainCMD, subCMD, &bytes, tag);
    m_check = {};
    return claimed;
}

void OrderParserFixture::runRows(IHandler& handler, const std::vector<AnswerRow>& rows) {
    for (const AnswerRow& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(offer(handler, row.mainCMD, row.body, row.subCMD, row.tag, row.check), 1);
        // Compares the whole list, so an event dispatched twice fails as well as a missing one.
        // This also shows whether the row's check had an event to run on.
        EXPECT_EQ(m_heard, row.event.empty() ? std::vector<std::string>{}
                                             : std::vector<std::string>{row.event});
        EXPECT_EQ(shownMessage(), row.message);
        EXPECT_EQ(sentCommands(), row.sent);
    }
}

void OrderParserFixture::expectQuietClaims(IHandler& handler, const std::vector<int>& commands,
                                           const std::vector<std::string>& bodies,
                                           const std::string& message, int subCMD) {
    expectLog("GetParseError");
    for (const int mainCMD : commands) {
        for (size_t i = 0; i < bodies.size(); ++i) {
            // Cutting the body to 40 characters keeps the trace readable for bodies of 100000
            // brackets.
            SCOPED_TRACE(std::to_string(mainCMD) + " body " + std::to_string(i) + ": " +
                         bodies[i].substr(0, 40));
            EXPECT_EQ(offer(handler, mainCMD, bodies[i], subCMD, "1"), 1);
            EXPECT_TRUE(m_heard.empty());
            EXPECT_EQ(shownMessage(), message);
            EXPECT_TRUE(sentCommands().empty());
        }
    }
}

std::vector<int> OrderParserFixture::sentCommands() {
    std::vector<int> commands;
    for (size_t i = 0; i < sent().count(); ++i) commands.push_back(sent().request(i).mainCMD());
    return commands;
}

std::string OrderParserFixture::sentMember(size_t index, const std::string& name) {
    std::string body = sent().body(index);
    // Removes the prefix only at the very start, so BF={"a":5} is parsed as {"a":5} and member a
    // comes back as "5". A body that is then no JSON object is searched as a form.
    if (body.rfind("BF=", 0) == 0) body.erase(0, 3);
    rapidjson::Document doc;
    doc.Parse(body.data(), body.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        for (const auto& [key, value] : parseForm(body)) {
            if (key == name) return value;
        }
        return "<missing>";
    }
    const auto found = doc.FindMember(name.c_str());
    if (found == doc.MemberEnd()) return "<missing>";
    if (found->value.IsString())
        return std::string(found->value.GetString(), found->value.GetStringLength());
    // Only numbers that fit an int become text; a fraction, a boolean or a nested value ends up as
    // "<other>".
    if (found->value.IsInt()) return std::to_string(found->value.GetInt());
    return "<other>";
}

const std::string& OrderParserFixture::sentTag(size_t index) { return sent().request(index).tag(); }

std::string OrderParserFixture::shownMessage() {
    return TipsManager::getInstance()->messageBox() ? messageText() : "";
}

std::vector<std::string> OrderParserFixture::unreadableBodies() {
    // The zero byte is appended as a char because a string built from a plain literal would stop
    // there. 1e999 is well-formed but lies beyond the largest double, about 1.8e308.
    return {
        "",
        "{",
        "not json",
        "{\"responseCode\":1}x",
        std::string("{\"responseCode\":1,") + '\0' + "\"result\":1}",
        "{\"responseCode\":1e999}",
    };
}

std::vector<std::string> OrderParserFixture::otherRoots() {
    // These are valid JSON, so they get past a syntax check and test the root's type. The array
    // around an object with responseCode 1 catches a parser that would look inside it, and the
    // last body has balanced brackets.
    return {"[1,2]",
            "null",
            "\"text\"",
            "12",
            "true",
            "[{\"responseCode\":1,\"result\":1}]",
            std::string(50000, '[') + std::string(50000, ']')};
}

}  // namespace tvtest::orderparsers
