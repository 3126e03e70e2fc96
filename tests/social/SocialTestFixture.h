#pragma once

#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "support/AppProtocolFixture.h"

namespace socialtest {

// A view of any id, standing in for the screens the social screens open.
class ProbeView : public ViewBase {
public:
    explicit ProbeView(int viewId) : ViewBase(viewId) {}
};

// The app fixture with the social screens, the bottom bar and probes for the screens they open
// registered, every response parser in place, and a fake HTTP client under the transport.
class SocialTestFixture : public tvtest::AppProtocolFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The main commands sent so far, in order.
    std::vector<int> commands() const;
    // The last request of the command; -1 when none was sent.
    int lastIndexOf(int mainCMD) const;
    // Answers the last request of the command; false when none was sent.
    bool answer(int mainCMD, const std::string& body);

    // Logs the user in as the account check would.
    void logIn(int userId);

    // A one-finger drag from `from` by `by` in screen coordinates, in one move.
    void drag(const tv::Vec2& from, const tv::Vec2& by);

    // The text of the message box on screen, or "" when none is shown.
    static std::string messageText();

private:
    int m_nextTouchId = 1000;
};

}  // namespace socialtest
