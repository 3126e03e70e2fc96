#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ProtocolTestFixture.h"

class IHandler;

namespace tvtest {

// Reads an event's data while its dispatch runs (most records die when it returns).
using DataCheck = std::function<void(void* data)>;

template <class T>
DataCheck with(std::function<void(const T&)> check) {
    return [check](void* data) {
        ASSERT_NE(data, nullptr);
        check(*static_cast<const T*>(data));
    };
}

// For records handed to the listener: the check takes ownership.
template <class T>
DataCheck take(std::function<void(std::unique_ptr<T>)> check) {
    return [check](void* data) {
        ASSERT_NE(data, nullptr);
        check(std::unique_ptr<T>(static_cast<T*>(data)));
    };
}

// Offers answers about the user's wardrobe, model and account to one parser and records what
// they did: the events dispatched (in order), the message box, the requests sent.
class UserDataParserFixture : public ProtocolTestFixture {
protected:
    // Bodies no parser can read; each must be claimed with nothing shown, sent or dispatched.
    static std::vector<std::string> badBodies();

    // Offers every bad body with each command; each must be claimed with nothing dispatched,
    // shown or sent.
    void expectBadBodiesClaimedQuietly(IHandler& handler, std::span<const int> commands,
                                       int subCMD = -1, const std::string& tag = "");

    // The demo server's answer file `name`, its pictures under http://demo.test.
    static std::string demoAnswer(const std::string& name);

    // Listens for these names for the rest of the test.
    void listen(std::initializer_list<const char*> names);
    // Starts from a fresh message box, event record and request record; `check` runs for every
    // event of this answer during its dispatch.
    int offer(IHandler& handler, int mainCMD, const std::string& body, DataCheck check = {},
              int subCMD = -1, const std::string& tag = "");

    const std::vector<std::string>& events() const { return m_events; }
    // The message box text, "" when none is shown.
    static std::string shownMessage();
    std::vector<int> sentCommands();

private:
    std::vector<std::string> m_events;
    DataCheck m_check;
};

}  // namespace tvtest
