#pragma once

#include <rapidjson/document.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ProtocolTestFixture.h"

class IHandler;

namespace tvtest::orderparsers {

// Reads an event's data during its dispatch.
using DataCheck = std::function<void(void* data)>;

template <class T>
DataCheck dataIs(std::function<void(const T&)> check) {
    return [check](void* data) {
        ASSERT_NE(data, nullptr);
        check(*static_cast<const T*>(data));
    };
}

// The event's data is this text.
inline DataCheck textIs(const std::string& expected) {
    return dataIs<std::string>([expected](const std::string& text) { EXPECT_EQ(text, expected); });
}

// One answer offered to a parser and what must come of it.
struct AnswerRow {
    AnswerRow(const char* label, int mainCMD, std::string body, std::string event, DataCheck check,
              std::string message, std::vector<int> sent, int subCMD = -1, std::string tag = "")
        : label(label),
          mainCMD(mainCMD),
          body(std::move(body)),
          event(std::move(event)),
          check(std::move(check)),
          message(std::move(message)),
          sent(std::move(sent)),
          subCMD(subCMD),
          tag(std::move(tag)) {}

    const char* label;
    int mainCMD;
    std::string body;
    std::string event;      // "" when none is dispatched
    DataCheck check;        // runs on the event's data
    std::string message;    // the message box text, "" when none
    std::vector<int> sent;  // main commands of the follow-up requests
    int subCMD;
    std::string tag;
};

// Tests of the order, payment and account parsers: listeners that record what they hear, one answer
// at a time with a fresh message box and no requests sent yet, and readers of the follow-up
// requests.
class OrderParserFixture : public ProtocolTestFixture {
protected:
    static constexpr int kUser = 57;

    void SetUp() override;

    // Listeners for the whole test that leave the data with the parser.
    void listen(std::initializer_list<const char*> names);
    // A listener that takes the record over, as the screens of handed-over records do.
    template <class T>
    void listenAndKeep(const char* name) {
        addRecorder(name, [](void* data) { delete static_cast<T*>(data); });
    }

    int offer(IHandler& handler, int mainCMD, const std::string& body, int subCMD = -1,
              const std::string& tag = "", DataCheck check = {});
    // Offers every row and checks its claim, event, message and follow-up requests.
    void runRows(IHandler& handler, const std::vector<AnswerRow>& rows);
    // Every body must be claimed without event, message or request (unless `message` is given).
    void expectQuietClaims(IHandler& handler, const std::vector<int>& commands,
                           const std::vector<std::string>& bodies, const std::string& message = "",
                           int subCMD = -1);

    std::vector<int> sentCommands();
    // The member of a request's body: a JSON body ("BF=" or bare) or a form; numbers as text.
    std::string sentMember(size_t index, const std::string& name);
    const std::string& sentTag(size_t index);

    static std::string shownMessage();
    // Bodies no parser can read: empty, broken, zero bytes, invalid UTF-8, numbers beyond a double.
    static std::vector<std::string> unreadableBodies();
    // JSON roots that are no object, one of them nested deeper than any stack would allow.
    static std::vector<std::string> otherRoots();

    std::vector<std::string> m_heard;

private:
    void addRecorder(const char* name, std::function<void(void*)> afterCheck);

    DataCheck m_check;
};

}  // namespace tvtest::orderparsers
