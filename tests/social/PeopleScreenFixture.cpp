/*
 * Bundles the steps these tests repeat: taps that clear the waiting indicator, drags at the end of
 * a list, answers written as text, and counts of requests. requestCount() looks at what the fake
 * sender was given, while received() reads the demo server's journal, so each fits just one of the
 * two ways to run a test.
 */
#include "PeopleScreenFixture.h"

#include "app/TipsManager.h"
#include "platform/ui/ScrollView.h"
#include "tools/demo-server/DemoServer.h"
#include "tools/demo-server/ReceivedRequest.h"

namespace tvtest {

void PeopleScreenFixture::SetUp() {
    ScreenFixture::SetUp();
    // Screens of other subsystems the people screens open.
    standIn({ViewId::LoginView, ViewId::DapeiTableView, ViewId::HeadShowView, ViewId::BodyShowView,
             ViewId::ChuanDaRijiView, ViewId::TaDeYiGuiView, ViewId::PingLunGMView});
}

bool PeopleScreenFixture::press(const std::string& path) {
    // The result is kept first, so a missed tap is still reported after the indicator is hidden.
    const bool tapped = tap(path);
    TipsManager::getInstance()->hideWaiting();
    return tapped;
}

bool PeopleScreenFixture::press(tv::Widget* widget) {
    const bool tapped = tap(widget);
    TipsManager::getInstance()->hideWaiting();
    return tapped;
}

void PeopleScreenFixture::scrollToBottom(tv::ScrollView* list) {
    if (!list) {
        ADD_FAILURE() << "no list to scroll";
        return;
    }
    list->jumpToBottom();
    dragList(list, 100);
    TipsManager::getInstance()->hideWaiting();
}

void PeopleScreenFixture::dragList(tv::ScrollView* list, float dy) {
    const tv::Size size = list->contentSize();
    // drag() starts from a point on the screen, so the list's own centre is converted first.
    const tv::Vec2 centre = list->convertToWorldSpace(tv::Vec2(size.width / 2, size.height / 2));
    drag(centre, tv::Vec2(0, dy));
}

int PeopleScreenFixture::requestCount(int mainCMD) const {
    int count = 0;
    for (int sentCommand : commands()) count += sentCommand == mainCMD ? 1 : 0;
    return count;
}

std::string PeopleScreenFixture::success(const std::string& members) {
    // Without members the comma goes too; a trailing one would break the JSON.
    return R"({"responseCode":1,"responseMsg":"成功")" + (members.empty() ? "" : "," + members) +
           "}";
}

std::string PeopleScreenFixture::refusal(const std::string& message) {
    return R"({"responseCode":0,"responseMsg":")" + message + R"("})";
}

std::vector<tv::demo::ReceivedRequest> PeopleScreenFixture::received(int mainCMD) {
    return demoServer().journal().entriesFor(mainCMD);
}

std::string PeopleScreenFixture::receivedMember(int mainCMD, const std::string& name) {
    const std::vector<tv::demo::ReceivedRequest> entries = received(mainCMD);
    // The journal runs oldest first, so back() is the latest request.
    return entries.empty() ? "(none)" : entries.back().member(name);
}

}  // namespace tvtest
