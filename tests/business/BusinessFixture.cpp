/*
 * Lets business tests act like a user: type into fields, hold a widget, pick a picture or log in
 * as a sub-account. Typing goes through a tap and the input dispatcher, so the field has to be
 * reachable and must open the keyboard. Time comes from m_now once setClock has been called, and
 * hold moves it on without waiting.
 */
#include "business/BusinessFixture.h"

#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/ViewManger.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/ui/ImeDispatcher.h"
#include "platform/ui/TextField.h"

namespace tvtest {

void BusinessFixture::SetUp() {
    ScreenFixture::SetUp();
    // Screens and panels of other subsystems the business screens open.
    standIn({ViewId::OrderGMView, ViewId::FansManagerView, ViewId::MessageView,
             ViewId::UserAccountView, ViewId::SheziView, ViewId::HeadClipView,
             ViewId::UploadPhotoDescView, ViewId::ZhuceXieyiView, ViewId::DarenConceptStoreView});
}

void BusinessFixture::TearDown() {
    // The clock source captures this fixture, so it has to go before the fixture is destroyed.
    tv::Clock::setSource({});
    ScreenFixture::TearDown();
}

void BusinessFixture::typeInto(const std::string& path, const std::string& text) {
    typeInto(current() ? current()->rootWidget() : nullptr, path, text);
}

void BusinessFixture::typeInto(tv::Node* from, const std::string& path, const std::string& text) {
    tv::Widget* field = findWidget(from, path);
    // A failed ASSERT leaves only this helper, not the calling test, which runs on.
    ASSERT_NE(field, nullptr) << path;
    ASSERT_TRUE(tap(field)) << path;
    ASSERT_TRUE(tv::ImeDispatcher::getInstance()->isKeyboardOpen()) << path;
    tv::ImeDispatcher::getInstance()->insertText(text);
    tv::ImeDispatcher::getInstance()->detach();
}

std::string BusinessFixture::fieldText(const std::string& path) const {
    return fieldText(current() ? current()->rootWidget() : nullptr, path);
}

std::string BusinessFixture::fieldText(tv::Node* from, const std::string& path) {
    auto* field = dynamic_cast<tv::TextField*>(findWidget(from, path));
    // "(none)" tells a missing field from one that is empty.
    return field ? field->getString() : "(none)";
}

void BusinessFixture::typePayPassword(ViewBase* panel, const std::string& row,
                                      const std::string& digits) {
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(tapIn(panel->rootWidget(), row + "/Panel_mima/Image_1/TextField_num"));
    tv::ImeDispatcher::getInstance()->insertText(digits);
    tv::ImeDispatcher::getInstance()->detach();
}

void BusinessFixture::pickPicture(const std::string& path) {
    ApiDelegate::getInstance()->onSelectImgComplete(path);
    stepFor(1.1f);
}

std::string BusinessFixture::samplePicture(const std::string& name) {
    const std::string path = writablePath() + name;
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(writePicture(path, 8, 6));
    return path;
}

void BusinessFixture::logInAsSubAccount(int subId, std::vector<int> rights) {
    logIn(kStylist);
    DataCenter* user = DataCenter::getInstance();
    // Set after logIn, on top of the stylist's login state.
    user->m_isSelf = 0;
    user->m_subId = subId;
    user->m_authority = std::move(rights);
}

void BusinessFixture::setClock(long long milliseconds) {
    m_now = milliseconds;
    // The source reads m_now at each call, so changing the member is enough to move the clock.
    tv::Clock::setSource([this] { return m_now; });
}

void BusinessFixture::hold(tv::Widget* widget, long long milliseconds) {
    ASSERT_NE(widget, nullptr);
    const tv::Size size = widget->contentSize();
    const tv::Vec2 centre = widget->convertToWorldSpace(tv::Vec2(size.width / 2, size.height / 2));
    tv::EventDispatcher* dispatcher = tv::Director::getInstance()->eventDispatcher();
    const int id = m_nextHoldId++;
    dispatcher->dispatchTouchBegan(id, centre);
    // Needs setClock first. After setClock(1000), a hold of 800 begins at 1000 and ends at 1800,
    // with no frame in between.
    m_now += milliseconds;
    dispatcher->dispatchTouchEnded(id, centre);
}

ViewBase* BusinessFixture::panel(int viewId) { return ViewManger::getInstance()->getPanel(viewId); }

}  // namespace tvtest
