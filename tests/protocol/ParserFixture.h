#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "ProtocolTestFixture.h"

class IHandler;

namespace tvtest {

// Reads an event's data while its dispatch runs (most records die when it returns).
using DataCheck = std::function<void(void* data)>;

// Fails when a typed dispatch carries other data than T.
void expectTypeInFlight(const std::type_info& type);

// A typed look at the data; `owned` deletes it afterwards, as a listener handed the record must.
template <class T>
DataCheck with(std::function<void(const T&)> check, bool owned = false) {
    return [check, owned](void* data) {
        ASSERT_NE(data, nullptr);
        expectTypeInFlight(typeid(T));
        check(*static_cast<const T*>(data));
        if (owned) delete static_cast<T*>(data);
    };
}

// For records handed to the listener: the check takes ownership.
template <class T>
DataCheck take(std::function<void(std::unique_ptr<T>)> check) {
    return [check](void* data) {
        ASSERT_NE(data, nullptr);
        expectTypeInFlight(typeid(T));
        check(std::unique_ptr<T>(static_cast<T*>(data)));
    };
}

// The data is this text or this int.
DataCheck textIs(const std::string& expected);
DataCheck intIs(int expected);
// The data is a ResponseResult with this code and message.
DataCheck resultIs(int code, const std::string& message);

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

// Offers answers to one parser and records what came of them: the events dispatched (in order)
// with a check on their data during the dispatch, the message box, the requests sent.
class ParserFixture : public ProtocolTestFixture {
protected:
    // The user the answers are for.
    static constexpr int kUser = 57;

    void SetUp() override;

    // Listens for these names for the rest of the test; the data stays with the parser.
    void listen(std::initializer_list<const char*> names);
    // A listener that takes the record over, as the screens of handed-over records do.
    template <class T>
    void listenAndKeep(const char* name) {
        addRecorder(name, [](void* data) { delete static_cast<T*>(data); });
    }

    // Offers one answer with a fresh message box, event record and request record; `check` runs
    // on the data of every event of this answer.
    int offer(IHandler& handler, int mainCMD, const std::string& body, DataCheck check = {},
              int subCMD = -1, const std::string& tag = "");
    // Offers every row and checks its claim, event, message and follow-up requests.
    void runRows(IHandler& handler, const std::vector<AnswerRow>& rows);

    // Bodies no parser can read: they do not parse (brokenJson) or their root is no object
    // (nonObjectRoots), some nested deeper than any stack would allow.
    static const std::vector<std::string>& unreadableBodies();
    static const std::vector<std::string>& brokenJson();
    static const std::vector<std::string>& nonObjectRoots();
    // A valid answer whose list entries nest very deep.
    static std::string deepAnswer(const std::string& listName);
    // The demo server's answer file `name`, its pictures under http://demo.test.
    static std::string demoAnswer(const std::string& name);

    // Every body with every command must be claimed with no event, no request and the message
    // given ("" for none).
    void expectClaimedQuietly(IHandler& handler, std::span<const int> commands,
                              const std::vector<std::string>& bodies = unreadableBodies(),
                              const std::string& message = "", int subCMD = -1,
                              const std::string& tag = "");
    void expectClaimedQuietly(IHandler& handler, std::initializer_list<int> commands,
                              const std::vector<std::string>& bodies = unreadableBodies(),
                              const std::string& message = "", int subCMD = -1,
                              const std::string& tag = "") {
        expectClaimedQuietly(handler, std::span<const int>(commands.begin(), commands.size()),
                             bodies, message, subCMD, tag);
    }

    const std::vector<std::string>& events() const { return m_heard; }
    // The message box text, "" when none is shown.
    static std::string shownMessage();
    std::vector<int> sentCommands();
    // The member of a request's body: a JSON body ("BF=" or bare) or a form; numbers as text.
    std::string sentMember(size_t index, const std::string& name);
    const std::string& sentTag(size_t index);

    std::vector<std::string> m_heard;

private:
    void addRecorder(const char* name, std::function<void(void*)> afterCheck);

    DataCheck m_check;
};

}  // namespace tvtest
