#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "app/ViewManger.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Value.h"
#include "support/AppProtocolFixture.h"

class NetHttpRequest;

namespace tv::demo {
class DemoServer;
struct DemoServerOptions;
class FixtureAnswers;
struct ReceivedRequest;
}  // namespace tv::demo

namespace tvtest {

// A view of any id that does nothing, standing in for screens not written yet.
class StandInView : public ViewBase {
public:
    explicit StandInView(int viewId) : ViewBase(viewId) {}
};

// The shell for testing screens: the app with every view the subsystems register, every
// response parser, a recording host and a fake HTTP client under the transport (or, after
// useDemoServer, the real client against the demo server on loopback).
//
//   ViewBase* home = open(ViewId::FirstPageView);
//   answer(220, body) / answerFromDemo(220);
//   tap("ScrollView_1/Panel_24/Button_33");
//   EXPECT_EQ(currentId(), ViewId::StarListView);
//   EXPECT_EQ(requestMember(220, "pageNo"), "0");
class ScreenFixture : public AppProtocolFixture {
protected:
    ScreenFixture();
    ~ScreenFixture() override;
    void SetUp() override;
    void TearDown() override;

    // Ids whose screens are not written yet build a stand-in from now on.
    static void standIn(std::initializer_list<int> ids);

    // --- views. A screen is shown with showView, the bar with showMenu, a panel with
    // showPanel, as the view table says; one frame passes and the waiting indicator of its
    // first requests is taken away, so touches reach the view.
    ViewBase* open(int viewId);
    ViewBase* open(int viewId, const tv::Value& value);
    template <class T>
    T* openAs(int viewId) {
        return dynamic_cast<T*>(open(viewId));
    }
    template <class T>
    T* openAs(int viewId, const tv::Value& value) {
        return dynamic_cast<T*>(open(viewId, value));
    }
    // Takes the view of the id off its layer (the screen: back to nothing).
    void close(int viewId);
    static ViewBase* current();
    static int currentId();

    // --- requests
    std::vector<int> commands() const;
    // The last request of the command; null when none was sent.
    const NetHttpRequest* lastRequest(int mainCMD) const;
    // A member of the last request's JSON (numbers as written, texts without quotes); "" when
    // the request or the member is missing.
    std::string requestMember(int mainCMD, const std::string& name) const;
    // Every member of it, by name.
    std::map<std::string, std::string> requestMembers(int mainCMD) const;
    // Answers the last request of the command; false when none was sent.
    bool answer(int mainCMD, const std::string& body);
    // ... with the demo server's answer file for the command (its pictures under
    // http://demo.test).
    bool answerFromDemo(int mainCMD);
    // Answers every request sent and not yet answered from the demo server's files, also those
    // the answers lead to; false when a command has no file.
    bool answerAllFromDemo();

    // From here on the transport talks to the demo server on loopback; settle() lets the
    // answers arrive.
    void useDemoServer();
    // ... with these options (a fixed SMS code, say).
    void useDemoServer(tv::demo::DemoServerOptions options);
    tv::demo::DemoServer& demoServer();
    // Frames until no request is on its way (at most a few seconds).
    void settle();

    // --- touch and reading. Paths start below the current screen (or `from`).
    bool tap(const std::string& path);
    bool tapIn(tv::Node* from, const std::string& path);
    void drag(const tv::Vec2& from, const tv::Vec2& by);
    // Taps the field at `path` (a tap gives it the keyboard), types `text` and steps a frame.
    void type(const std::string& path, const std::string& text);
    void typeIn(tv::Node* from, const std::string& path, const std::string& text);
    tv::Widget* widgetAt(const std::string& path) const;
    static std::string textAt(tv::Node* from, const std::string& path);
    std::string textAt(const std::string& path) const;
    // The picture an image view shows (its texture name), "(none)" without a widget.
    static std::string pictureAt(tv::Node* from, const std::string& path);
    std::string pictureAt(const std::string& path) const;
    // The text of the message box on screen, or "" when none is shown.
    static std::string messageText();

    // Logs the user in as the account check would.
    static void logIn(int userId);
    static void useMingrenEdition();

    using AppTestFixture::tap;

private:
    int lastIndexOf(int mainCMD) const;
    bool loadFixtures();
    std::string demoAnswer(int mainCMD) const;

    std::unique_ptr<tv::demo::FixtureAnswers> m_fixtures;
    std::unique_ptr<tv::demo::DemoServer> m_server;
    int m_nextTouchId = 1000;
};

}  // namespace tvtest
