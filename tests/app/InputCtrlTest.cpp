/*
 * Drives a text field's controller through simulated taps and keyboard input, and checks the
 * background picture, the hint label and the change callback. A tap attaches the keyboard and
 * brings the active look; detaching brings back the idle look and shows the hint if the field is
 * empty. The fixture builds the three widgets and each test binds a controller to them, usually
 * after setting the state it wants to see changed. A recording host stands in for the device and
 * keeps the calls made to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ApiDelegate.h"
#include "app/InputCtrl.h"
#include "platform/host/RecordingHost.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ImeDispatcher.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "support/AppTestFixture.h"

namespace {

using EventType = tv::TextFieldEventType;

constexpr const char* kIdle = "UnActive.png";
constexpr const char* kActive = "Active.png";
constexpr const char* kError = "Error.png";

tv::ImeDispatcher& ime() { return *tv::ImeDispatcher::getInstance(); }

// A form row as a layout holds it: background picture, text field and hint label in a panel on
// the main layer.
class InputCtrlTest : public tvtest::AppTestFixture {
protected:
    void SetUp() override {
        tvtest::AppTestFixture::SetUp();
        // The host is a plain member, so the global pointer to it must be cleared again in
        // TearDown before the fixture object dies.
        tv::HostActivity::setCurrent(&m_host);
        m_panel = addPanel(tv::Size(720, 200), tv::Vec2(0, 600));

        m_background = tv::ImageView::create();
        m_background->setAdaptSizeToContent(false);
        m_background->setContentSize(tv::Size(600, 72));
        m_background->setPosition(tv::Vec2(360, 100));
        m_panel->addChild(m_background);

        m_field = tv::TextField::create("手机号", "", 20);
        m_field->setAdaptSizeToContent(false);
        m_field->setContentSize(tv::Size(560, 60));
        m_field->setPosition(tv::Vec2(360, 100));
        m_panel->addChild(m_field);

        m_tips = tv::Text::create("请输入手机号", "", 24);
        m_tips->setPosition(tv::Vec2(360, 100));
        // The label lies over the field at the same position and was made touchable, so taps reach
        // the field only if the controller switches this off.
        m_tips->setTouchEnabled(true);
        m_panel->addChild(m_tips);
    }

    void TearDown() override {
        // The controller goes first, while the scene and the host are still in place, because it
        // holds references to the widgets.
        m_control.reset();
        ApiDelegate::release();
        tv::HostActivity::setCurrent(nullptr);
        tvtest::AppTestFixture::TearDown();
    }

    InputCtrl& bind(const std::string& idle = kIdle, const std::string& active = kActive,
                    const std::string& error = kError) {
        // The new controller is created before the assignment destroys the previous one, so on a
        // second bind both exist for a moment on the same field. A reference from an earlier bind
        // is dead afterwards.
        m_control = InputCtrl::create(m_field, m_tips, m_background, idle, active, error);
        return *m_control;
    }

    std::string picture() const { return m_background->textureName(); }
    void countChanges(InputCtrl& control) {
        control.setFunChnage([this](tv::TextField* sender, EventType type) {
            EXPECT_EQ(sender, m_field);
            m_changes.push_back(type);
        });
    }

    tv::RecordingHost m_host;
    tv::Layout* m_panel = nullptr;
    tv::ImageView* m_background = nullptr;
    tv::TextField* m_field = nullptr;
    tv::Text* m_tips = nullptr;
    std::unique_ptr<InputCtrl> m_control;
    std::vector<EventType> m_changes;
};

TEST_F(InputCtrlTest, NoFieldNoController) {
    // Without a field nothing may be touched: the label stays touchable and no picture is loaded.
    EXPECT_EQ(InputCtrl::create(nullptr, m_tips, m_background, kIdle, kActive, kError), nullptr);
    EXPECT_TRUE(m_tips->isTouchEnabled());
    EXPECT_EQ(picture(), "");
}

TEST_F(InputCtrlTest, SetUpEmptiesAndStylesTheField) {
    // Every property is first moved away from the value expected below, so that a widget default
    // cannot pass for the controller's work.
    m_field->setString("13800000000");
    m_field->setOpacity(90);
    m_field->setTextColor({200, 10, 10});
    m_field->setTextHorizontalAlignment(tv::TextHAlign::Left);
    m_field->setTouchEnabled(false);
    m_background->setTouchEnabled(true);

    bind();
    EXPECT_EQ(m_field->getString(), "");
    EXPECT_EQ(m_field->placeholder(), "");
    EXPECT_EQ(m_field->fontSize(), 32);
    EXPECT_EQ(m_field->opacity(), 255);
    EXPECT_EQ(m_field->textColor(), (tv::Color3B{0, 0, 0}));
    EXPECT_EQ(m_field->textHorizontalAlignment(), tv::TextHAlign::Center);
    EXPECT_EQ(m_field->textVerticalAlignment(), tv::TextVAlign::Center);
    EXPECT_TRUE(m_field->isTouchEnabled());
    EXPECT_FALSE(m_tips->isTouchEnabled());
    EXPECT_FALSE(m_background->isTouchEnabled());
    EXPECT_TRUE(m_tips->isVisible());
    EXPECT_EQ(picture(), kIdle);
}

TEST_F(InputCtrlTest, KeyboardSwitchesLookAndHint) {
    InputCtrl& control = bind();
    ASSERT_TRUE(tap(m_field));
    ASSERT_TRUE(m_field->isAttachedWithIme());
    EXPECT_EQ(picture(), kActive);
    EXPECT_FALSE(m_tips->isVisible());

    ime().insertText("138");
    ime().detach();
    EXPECT_EQ(picture(), kIdle);
    EXPECT_FALSE(m_tips->isVisible()) << "a typed text keeps the hint away";
    EXPECT_EQ(control.getString(), "138");

    tap(m_field);
    // Three deletions empty "138" again. The hint is checked after the detach, which is when an
    // empty field gets it back.
    for (int i = 0; i < 3; ++i) ime().deleteBackward();
    ime().detach();
    EXPECT_TRUE(m_tips->isVisible());
    EXPECT_EQ(control.getString(), "");
}

TEST_F(InputCtrlTest, ErrorLookLastsUntilTheNextChange) {
    InputCtrl& control = bind();
    // Hidden by hand first, so that an error look that showed the hint would be noticed.
    m_tips->setVisible(false);
    control.onError();
    EXPECT_EQ(picture(), kError);
    EXPECT_FALSE(m_tips->isVisible()) << "the error look leaves the hint alone";

    tap(m_field);
    EXPECT_EQ(picture(), kActive);
    // This time the error arrives with the keyboard up, and the detach alone has to replace it
    // with the idle look.
    control.onError();
    ime().detach();
    EXPECT_EQ(picture(), kIdle);
}

TEST_F(InputCtrlTest, EmptyTextureNamesKeepThePicture) {
    // Loaded before binding, because the controller applies its idle look on creation and the
    // empty name must leave this picture in place. Later neither the error nor the detach has a
    // texture to load, so the active one stays.
    m_background->loadTexture(kError);
    InputCtrl& control = bind("", kActive, "");
    EXPECT_EQ(picture(), kError);
    tap(m_field);
    EXPECT_EQ(picture(), kActive);
    control.onError();
    ime().detach();
    EXPECT_EQ(picture(), kActive);
}

TEST_F(InputCtrlTest, HostHearsTheKeyboardTypeOnlyWhenOneIsSet) {
    const struct {
        int inputType;
        std::vector<tv::RecordingHost::Call> calls;
    } cases[] = {
        {0, {}},
        {1, {{"setIMEInputType", {"1"}}}},
        {3, {{"setIMEInputType", {"3"}}}},
    };
    for (const auto& c : cases) {
        // Records of the previous pass are dropped before the next controller is bound, so each
        // comparison sees the calls of one case only.
        m_host.clear();
        InputCtrl& control = bind();
        // Has to be set before the tap, since the type goes to the host when the keyboard comes
        // up. Type 0 sends nothing.
        control.m_inputType = c.inputType;
        tap(m_field);
        EXPECT_EQ(m_host.calls(), c.calls) << "input type " << c.inputType;
        ime().detach();
    }
}

TEST_F(InputCtrlTest, TypingCallsBackOncePerInsertion) {
    InputCtrl& control = bind();
    countChanges(control);
    tap(m_field);
    ime().insertText("1");
    // Two characters in one insertion count as one change. The deletion after it is silent, as
    // deletions are not reported by default.
    ime().insertText("38");
    ime().deleteBackward();
    EXPECT_EQ(m_changes, (std::vector<EventType>{EventType::InsertText, EventType::InsertText}));

    // Character counters hear deletions too once they ask for it.
    control.setNotifyOnDelete(true);
    // The field still holds "13" here, so there is a character to delete.
    ime().deleteBackward();
    EXPECT_EQ(m_changes.back(), EventType::DeleteBackward);
    EXPECT_EQ(m_changes.size(), 3u);
    // Attaching and detaching are looks, not changes.
    ime().detach();
    EXPECT_EQ(m_changes.size(), 3u);
}

TEST_F(InputCtrlTest, WorksWithoutHintOrBackground) {
    // The label is not this controller's now; out of sight it takes no taps meant for the field.
    m_tips->setVisible(false);
    m_control = InputCtrl::create(m_field, nullptr, nullptr, kIdle, kActive, kError);
    ASSERT_NE(m_control, nullptr);
    countChanges(*m_control);
    tap(m_field);
    ime().insertText("abc");
    // With neither label nor picture to update, these calls must simply do nothing to the field.
    m_control->onError();
    m_control->checkTips();
    ime().detach();
    EXPECT_EQ(m_control->getString(), "abc");
    EXPECT_EQ(m_changes.size(), 1u);
    // The controller was never given the label, so it must not have turned its touches off.
    EXPECT_TRUE(m_tips->isTouchEnabled());
}

TEST_F(InputCtrlTest, PasswordModeMasksWithStars) {
    InputCtrl& control = bind();
    // A different mask is set beforehand, so the stars below can only come from the controller.
    // Masking changes what is displayed, never the text that getString returns.
    m_field->setPasswordStyleText("#");
    control.setPassWord(true);
    tap(m_field);
    ime().insertText("secret");
    EXPECT_EQ(m_field->displayedText(), "******");
    EXPECT_EQ(control.getString(), "secret");
    control.setPassWord(false);
    EXPECT_EQ(m_field->displayedText(), "secret");
}

TEST_F(InputCtrlTest, CheckTipsFollowsTheText) {
    InputCtrl& control = bind();
    m_field->setString("set by the screen");
    // The text was set by code and not typed, so the screen calls this itself to bring the hint in
    // line with it.
    control.checkTips();
    EXPECT_FALSE(m_tips->isVisible());
    m_field->setString("");
    control.checkTips();
    EXPECT_TRUE(m_tips->isVisible());
}

TEST_F(InputCtrlTest, FieldOutlivesItsController) {
    InputCtrl& control = bind();
    // The callback is registered so that a call arriving after the controller's end would show up
    // in m_changes. From the reset on, the control reference must not be used.
    countChanges(control);
    m_control.reset();

    // The field keeps the listener it was given, which now reaches nobody.
    tap(m_field);
    ime().insertText("42");
    ime().detach();
    EXPECT_EQ(m_field->getString(), "42");
    EXPECT_TRUE(m_changes.empty());
    EXPECT_EQ(picture(), kIdle);
    EXPECT_TRUE(m_tips->isVisible());
}

TEST_F(InputCtrlTest, ControllerOutlivesTheScreen) {
    InputCtrl& control = bind();
    watch(m_field);
    watch(m_tips);
    watch(m_background);
    m_panel->removeFromParent();
    // Removing the panel gives up the scene's hold on it, so the pointer is cleared before the
    // frame that may free it.
    m_panel = nullptr;
    step();

    // The controller's references keep the widgets until it goes.
    EXPECT_TRUE(isAlive(m_field));
    // The widgets are off the scene but alive, so each look can still be applied to them.
    control.onActive();
    control.onUnActive();
    control.onError();
    EXPECT_EQ(control.getString(), "");
    m_control.reset();
    // The references dropped by the controller were the last ones, and the widgets are gone after
    // this frame.
    step();
    EXPECT_FALSE(isAlive(m_field));
    EXPECT_FALSE(isAlive(m_tips));
    EXPECT_FALSE(isAlive(m_background));
}

TEST_F(InputCtrlTest, CallbackMayDeleteTheController) {
    InputCtrl& control = bind();
    // The callback destroys the controller that is calling it, so the controller's code may not
    // touch its own members once the callback returns. The lambda itself captures only the
    // fixture, which lives on.
    control.setFunChnage([this](tv::TextField*, EventType) { m_control.reset(); });
    tap(m_field);
    ime().insertText("1");
    EXPECT_EQ(m_control, nullptr);
    // The field's listener now has no controller behind it, yet typing must still reach the text.
    ime().insertText("2");
    EXPECT_EQ(m_field->getString(), "12");
}

}  // namespace
