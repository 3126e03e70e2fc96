/*
 * Feeds answers to a handler and gathers the effects for comparison: events heard, data seen
 * during dispatch, message box and requests sent. Tests register listeners first, then call offer
 * directly or through runRows and expectClaimedQuietly. The listeners share m_heard and m_check
 * with offer, which resets both around the doRes call. The body lists and answer builders supply
 * input for these calls, and the data checks are wrapped so that null data or a mismatched type
 * fails the test.
 */
#include "ParserFixture.h"

#include <rapidjson/document.h>

#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/TipsManager.h"
#include "platform/engine/EventCustom.h"
#include "protocol/IHandler.h"
#include "protocol/NetHttpRequest.h"
#include "protocol/ResponseResult.h"
#include "support/LogCapture.h"
#include "tools/demo-server/FixtureStore.h"

namespace tvtest {

void expectTypeInFlight(const std::type_info& type) {
    const std::type_info* carried = EventCenter::getInstance()->typeInFlight();
    // Null means the dispatch carries no type information, so there is nothing to compare and the
    // caller's cast goes unchecked.
    if (!carried) return;
    EXPECT_EQ(*carried, type) << carried->name() << " read as " << type.name();
}

DataCheck textIs(const std::string& expected) {
    return with<std::string>([expected](const std::string& text) { EXPECT_EQ(text, expected); });
}

DataCheck intIs(int expected) {
    return with<int>([expected](const int& value) { EXPECT_EQ(value, expected); });
}

DataCheck resultIs(int code, const std::string& message) {
    // Captures by value because the check runs after resultIs has returned, when a reference to
    // message could dangle.
    return with<ResponseResult>([=](const ResponseResult& result) {
        EXPECT_EQ(result.code, code);
        EXPECT_EQ(result.message, message);
    });
}

void ParserFixture::SetUp() {
    ProtocolTestFixture::SetUp();
    DataCenter::getInstance()->setUserID(kUser);
}

void ParserFixture::listen(std::initializer_list<const char*> names) {
    for (const char* name : names) addRecorder(name, {});
}

void ParserFixture::addRecorder(const char* name, std::function<void(void*)> afterCheck) {
    const std::string event = name;
    // The lambda owns a copy of the name, so the listener doesn't depend on how long the caller's
    // pointer stays valid.
    EventCenter::getInstance()->addListener(event, [this, event, afterCheck](tv::EventCustom* e) {
        m_heard.push_back(event);
        // The check sees the data before afterCheck can delete it. A check that takes ownership
        // itself, through take or with's owned flag, must not be combined with listenAndKeep, or
        // the record would be deleted twice.
        if (m_check) m_check(e->userData());
        if (afterCheck) afterCheck(e->userData());
    });
}

int ParserFixture::offer(IHandler& handler, int mainCMD, const std::string& body, DataCheck check,
                         int subCMD, const std::string& tag) {
    TipsManager::release();
    m_heard.clear();
    sent().clear();
    // Armed just before the call and dropped right after it, so a check may capture the caller's
    // locals by reference without outliving them.
    m_check = std::move(check);
    std::vector<char> bytes(body.begin(), body.end());
    const int claimed = handler.doRes(mainCMD, subCMD, &bytes, tag);
    m_check = {};
    return claimed;
}

void ParserFixture::runRows(IHandler& handler, const std::vector<AnswerRow>& rows) {
    for (const AnswerRow& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(offer(handler, row.mainCMD, row.body, row.check, row.subCMD, row.tag), 1);
        // An exact match of the list: a row that names an event needs it once and no other
        // listened event beside it.
        EXPECT_EQ(m_heard, row.event.empty() ? std::vector<std::string>{}
                                             : std::vector<std::string>{row.event});
        EXPECT_EQ(shownMessage(), row.message);
        EXPECT_EQ(sentCommands(), row.sent);
    }
}

const std::vector<std::string>& ParserFixture::brokenJson() {
    using namespace std::string_literals;
    // The s suffix keeps the characters after a zero byte, which a plain literal would lose. The
    // zero bytes stand between members, before the root and inside a string, and the overflowing
    // number appears both as the code and as another member, so each place is covered.
    static const std::vector<std::string> bodies = {
        "",
        "{",
        "not json",
        "{\"responseCode\":1}x",
        "{\"responseCode\":1,\0\"a\":1}"s,
        "\0{\"responseCode\":1}"s,
        "{\"responseCode\":1,\"responseMsg\":\"a\0b\"}"s,
        "{\"responseCode\":1e999}",
        "{\"responseCode\":1,\"price\":1e999}",
        std::string(200000, '['),
        std::string(100000, '{'),
        "{\"a\":" + std::string(200000, '['),
    };
    return bodies;
}

const std::vector<std::string>& ParserFixture::nonObjectRoots() {
    // Each of these parses, so the failure to provoke is treating the root as an object. The last
    // one closes its 50000 brackets, unlike the long runs in brokenJson.
    static const std::vector<std::string> bodies = {
        "[1,2]",
        "null",
        "\"text\"",
        "12",
        "true",
        "[{\"responseCode\":1,\"result\":1}]",
        std::string(50000, '[') + std::string(50000, ']'),
    };
    return bodies;
}

const std::vector<std::string>& ParserFixture::unreadableBodies() {
    static const std::vector<std::string> bodies = [] {
        std::vector<std::string> all = brokenJson();
        // Both iterators come from the same vector because nonObjectRoots returns a reference to
        // its static list. The result has 12 broken bodies followed by 7 other roots, 19 in all.
        all.insert(all.end(), nonObjectRoots().begin(), nonObjectRoots().end());
        return all;
    }();
    return bodies;
}

std::string ParserFixture::deepAnswer(const std::string& listName) {
    // For "list" this gives {"responseCode":1,"list":[[[...]]]}, a readable success whose one
    // entry is an array instead of a record.
    return "{\"responseCode\":1,\"" + listName + "\":[" + std::string(50000, '[') +
           std::string(50000, ']') + "]}";
}

std::string ParserFixture::demoAnswer(const std::string& name) {
    // Loaded on the first call and reused by later ones, so a load failure is reported in the test
    // that happens to call first. The lambda uses EXPECT_TRUE because GoogleTest's ASSERT macros
    // can't be used in a function that returns a value.
    static const tv::demo::FixtureStore store = [] {
        tv::demo::FixtureStore fixtures;
        std::string error;
        EXPECT_TRUE(fixtures.load(TREV_DEMO_FIXTURE_DIR, error)) << error;
        return fixtures;
    }();
    EXPECT_TRUE(store.hasAnswer(name)) << name;
    return store.answer(name, "http://demo.test");
}

void ParserFixture::expectClaimedQuietly(IHandler& handler, std::span<const int> commands,
                                         const std::vector<std::string>& bodies,
                                         const std::string& message, int subCMD,
                                         const std::string& tag) {
    expectLog("GetParseError");
    for (const int mainCMD : commands) {
        for (size_t i = 0; i < bodies.size(); ++i) {
            // Index and size identify the body in a failure, since several long ones share their
            // first 40 characters.
            SCOPED_TRACE(std::to_string(mainCMD) + " body " + std::to_string(i) + " of " +
                         std::to_string(bodies[i].size()) + " bytes: " + bodies[i].substr(0, 40));
            EXPECT_EQ(offer(handler, mainCMD, bodies[i], {}, subCMD, tag), 1);
            EXPECT_TRUE(m_heard.empty());
            EXPECT_EQ(shownMessage(), message);
            EXPECT_TRUE(sentCommands().empty());
        }
    }
}

std::string ParserFixture::shownMessage() {
    return TipsManager::getInstance()->messageBox() ? messageText() : "";
}

std::vector<int> ParserFixture::sentCommands() {
    std::vector<int> commands;
    for (size_t i = 0; i < sent().count(); ++i) commands.push_back(sent().request(i).mainCMD());
    return commands;
}

std::string ParserFixture::sentMember(size_t index, const std::string& name) {
    std::string body = sent().body(index);
    // Tries JSON first, after dropping a leading "BF=", and falls back to a form when the rest is
    // no object. A body a=5&b=6 doesn't parse as JSON, so asking for b finds "6" in the form.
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
    // Takes the stored length so that a zero byte inside the string doesn't cut it short.
    if (found->value.IsString())
        return std::string(found->value.GetString(), found->value.GetStringLength());
    if (found->value.IsInt()) return std::to_string(found->value.GetInt());
    return "<other>";
}

const std::string& ParserFixture::sentTag(size_t index) { return sent().request(index).tag(); }

}  // namespace tvtest
