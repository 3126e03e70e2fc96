#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "ProtocolTestFixture.h"

class IHandler;

namespace tvtest {

// Feeds one parser its answers: records which of the listened events ran, in order, runs a
// check on the event's data while the dispatch is on (records may be gone after it), and reads
// the message box and the requests sent.
class ParserAnswerFixture : public ProtocolTestFixture {
protected:
    using Check = std::function<void(void* data)>;

    // A typed look at the data; `owned` deletes it afterwards, as a listener that was handed the
    // record must.
    template <class T>
    static Check with(std::function<void(const T&)> check, bool owned = false) {
        return [check, owned](void* data) {
            ASSERT_NE(data, nullptr);
            check(*static_cast<const T*>(data));
            if (owned) delete static_cast<T*>(data);
        };
    }
    static Check wordIs(int expected);

    void listen(std::initializer_list<const char*> names);
    // Offers the answer with a fresh message box; `check` sees the data of every event.
    int offer(IHandler& handler, int mainCMD, int subCMD, const std::string& tag,
              const std::string& body, Check check = {});
    int offer(IHandler& handler, int mainCMD, const std::string& body, Check check = {}) {
        return offer(handler, mainCMD, -1, "", body, std::move(check));
    }

    const std::vector<std::string>& events() const { return m_events; }
    static std::string shownMessage();

    // Bodies that do not parse, or whose root is no object: every command claims them and
    // shows, announces and sends nothing.
    static const std::vector<std::string>& unreadableBodies();
    // A valid answer whose list entries nest very deep.
    static std::string deepAnswer(const std::string& listName);

    // Claims every unreadable body of every (main, sub) command quietly.
    void expectUnreadableClaimedQuietly(IHandler& handler,
                                        const std::vector<std::pair<int, int>>& commands);

private:
    std::vector<std::string> m_events;
    Check m_check;
};

}  // namespace tvtest
