#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "support/ScreenFixture.h"
#include "tools/demo-server/ReceivedRequest.h"

namespace tv {
class ScrollView;
}  // namespace tv

namespace tvtest {

// The screen fixture with what the people screens' tests share: lists scrolled to their end by a
// finger, answers written as the app server's envelope, and the requests the demo server got.
class PeopleScreenFixture : public ScreenFixture {
public:
    // A success answer with these members ("\"list\":[...]"), or a refusal.
    static std::string success(const std::string& members);
    static std::string refusal(const std::string& message = "no");

protected:
    void SetUp() override;

    // A tap on the current screen; the waiting indicator of the requests it sends is taken
    // away, as their answers would, so the next touch reaches the screen.
    bool press(const std::string& path);
    bool press(tv::Widget* widget);
    // The list at its bottom and a finger pushing the content up: the scroll-to-bottom event
    // (the waiting indicator of a page it asks for is taken away).
    void scrollToBottom(tv::ScrollView* list);
    // A finger on the list moving by `dy` (positive: the content moves up).
    void dragList(tv::ScrollView* list, float dy);
    // How many requests of the command went out (to the fake sender).
    int requestCount(int mainCMD) const;
    // The demo server's journal of one command, oldest first.
    std::vector<tv::demo::ReceivedRequest> received(int mainCMD);
    std::string receivedMember(int mainCMD, const std::string& name);
};

}  // namespace tvtest
