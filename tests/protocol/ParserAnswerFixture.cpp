/*
 * Gives a handler one answer at a time and keeps the names of the listened events and the message
 * box for the test to read. offer arms the check, calls doRes and disarms it again, while the
 * listeners record and run the check during the dispatch. Requests sent are not reset by offer, so
 * they add up over several offers unless the caller clears them.
 */
#include "ParserAnswerFixture.h"

#include <cstdint>

#include "app/EventCenter.h"
#include "app/TipsManager.h"
#include "platform/engine/EventCustom.h"
#include "protocol/IHandler.h"
#include "support/LogCapture.h"

namespace tvtest {

ParserAnswerFixture::Check ParserAnswerFixture::wordIs(int expected) {
    return [expected](void* data) {
        // The number travels in the pointer value itself and nothing is dereferenced, so null data
        // simply reads as 0.
        EXPECT_EQ(static_cast<int>(reinterpret_cast<intptr_t>(data)), expected);
    };
}

void ParserAnswerFixture::listen(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        EventCenter::getInstance()->addListener(name, [this, name](tv::EventCustom* event) {
            m_events.push_back(name);
            if (m_check) m_check(event->userData());
        });
    }
}

int ParserAnswerFixture::offer(IHandler& handler, int mainCMD, int subCMD, const std::string& tag,
                               const std::string& body, Check check) {
    TipsManager::release();
    m_events.clear();
    m_check = std::move(check);
    std::vector<char> bytes(body.begin(), body.end());
    const int claimed = handler.doRes(mainCMD, subCMD, &bytes, tag);
    m_check = {};
    return claimed;
}

std::string ParserAnswerFixture::shownMessage() {
    return TipsManager::getInstance()->messageBox() ? messageText() : "";
}

const std::vector<std::string>& ParserAnswerFixture::unreadableBodies() {
    // Built once and shared by reference. The explicit lengths keep the zero bytes: 18 characters,
    // the zero byte and 6 more make 25. The long bracket runs are never closed, so they fail to
    // parse however deep a parser goes.
    static const std::vector<std::string> bodies = {
        "",
        "{",
        "not json",
        "[1,2]",
        "null",
        "\"text\"",
        "42",
        "{\"responseCode\":1}x",
        std::string("{\"responseCode\":1,\0\"a\":1}", 25),
        std::string("\0", 1),
        "{\"responseCode\":1e999}",
        std::string(200000, '['),
        std::string(100000, '{'),
    };
    return bodies;
}

std::string ParserAnswerFixture::deepAnswer(const std::string& listName) {
    // The brackets balance and the root is an object with responseCode 1, so the answer passes as
    // a success. Its list holds one entry, an array nested 50000 deep.
    return "{\"responseCode\":1,\"" + listName + "\":[" + std::string(50000, '[') +
           std::string(50000, ']') + "]}";
}

void ParserAnswerFixture::expectUnreadableClaimedQuietly(
    IHandler& handler, const std::vector<std::pair<int, int>>& commands) {
    expectLog("GetParseError");
    for (const auto& [mainCMD, subCMD] : commands) {
        for (const std::string& body : unreadableBodies()) {
            SCOPED_TRACE(std::to_string(mainCMD) + " body of " + std::to_string(body.size()) +
                         " bytes: " + body.substr(0, 40));
            // Needed because offer leaves the request record alone; otherwise a request from an
            // earlier body would be counted against this one.
            sent().clear();
            EXPECT_EQ(offer(handler, mainCMD, subCMD, "7", body), 1);
            EXPECT_TRUE(m_events.empty());
            EXPECT_EQ(shownMessage(), "");
            EXPECT_EQ(sent().count(), 0u);
        }
    }
}

}  // namespace tvtest
