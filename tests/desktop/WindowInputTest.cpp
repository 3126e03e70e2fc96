/*
 * Checks how points and events of a desktop window become touches, text and keys in the game
 * world. The mapping is tested alone first; the rest builds SDL events by hand, feeds them to
 * WindowInput::handle() and looks at what arrives, with no real window. A listener added in SetUp
 * writes the touches down as strings in order of arrival, while the button, text field and
 * dispatcher of the shared scene show the effect further on. Events depend on those before them,
 * since a finger must be down before it can move, lift or be cancelled.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "DesktopSceneFixture.h"
#include "desktop/ScreenMapping.h"
#include "desktop/WindowInput.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/Touch.h"

namespace {

// The windows of 432 by 768 used below are this size times 0.6, so a window point is divided by
// 0.6 to reach the world.
const tv::Size kDesign(720, 1280);

TEST(ScreenMapping, ScalesAndFlipsWindowPointsIntoTheWorld) {
    const ScreenMapping mapping(tv::Size(432, 768), kDesign);  // scale 0.6
    EXPECT_EQ(mapping.toWorld(0, 0), tv::Vec2(0, 1280));
    EXPECT_EQ(mapping.toWorld(432, 768), tv::Vec2(720, 0));
    const tv::Vec2 middle = mapping.toWorld(216, 384);
    EXPECT_FLOAT_EQ(middle.x, 360);
    EXPECT_FLOAT_EQ(middle.y, 640);
    // Across, 60 / 0.6 = 100. Down, 30 / 0.6 = 50 from the top, and 1280 - 50 = 1230 because world
    // y points up.
    const tv::Vec2 nearTop = mapping.toWorld(60, 30);
    EXPECT_FLOAT_EQ(nearTop.x, 100);
    EXPECT_FLOAT_EQ(nearTop.y, 1230);
}

TEST(ScreenMapping, FitsTheWindowToTheDisplay) {
    // Height is the tighter side here: nine tenths of 1080 over 1280 is about 0.76, while the
    // width would allow far more. On the second display the same sum gives about 2.03, which is
    // held at 1, so the window is never enlarged there. A display of size zero also gives 1
    // instead of a window of no size.
    EXPECT_FLOAT_EQ(ScreenMapping::fitScale(kDesign, tv::Size(1920, 1080)), 0.9f * 1080 / 1280);
    EXPECT_FLOAT_EQ(ScreenMapping::fitScale(kDesign, tv::Size(2560, 2880)), 1.0f);
    EXPECT_FLOAT_EQ(ScreenMapping::fitScale(kDesign, tv::Size(0, 0)), 1.0f);
    EXPECT_EQ(ScreenMapping::windowSize(kDesign, 0.6f), tv::Size(432, 768));
}

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event;
    // SDL_Event is a union, so it is cleared as a whole; fields not set below then read as zero
    // and not as leftovers from the stack.
    std::memset(&event, 0, sizeof event);
    event.type = type;
    event.button.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event key(Uint32 type, SDL_Keycode code) {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = type;
    event.key.type = type;
    // Only the key code is filled in; modifiers and the repeat count stay zero.
    event.key.keysym.sym = code;
    return event;
}

SDL_Event text(const char* utf8) {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_TEXTINPUT;
    // One byte less than the array is copied, so the zero from memset always ends the string. A
    // longer text would be cut, possibly inside a UTF-8 character.
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    return event;
}

class WindowInputTest : public desktoptest::DesktopSceneFixture {
protected:
    void SetUp() override {
        // The base goes first because it prepares the scene that the listener below is added to.
        DesktopSceneFixture::SetUp();
        tv::EventListenerTouchOneByOne* touches = tv::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](tv::Touch* touch, tv::Event*) {
            m_touches.push_back("began " + where(touch));
            // True claims the touch, so that its later moves and its end are reported here too.
            // The button still gets its click with this listener in place.
            return true;
        };
        touches->onTouchMoved = [this](tv::Touch* touch, tv::Event*) {
            m_touches.push_back("moved " + where(touch));
        };
        touches->onTouchEnded = [this](tv::Touch* touch, tv::Event*) {
            m_touches.push_back("ended " + where(touch));
        };
        touches->onTouchCancelled = [this](tv::Touch* touch, tv::Event*) {
            m_touches.push_back("cancelled " + where(touch));
        };
        dispatcher()->addEventListenerWithFixedPriority(touches, -1);
    }

    static std::string where(const tv::Touch* touch) {
        // The fraction is cut off, not rounded, so the tests that compare these strings use window
        // points that fall on whole world units.
        return std::to_string(int(touch->location().x)) + "," +
               std::to_string(int(touch->location().y));
    }
    static tv::EventDispatcher* dispatcher() {
        return tv::Director::getInstance()->eventDispatcher();
    }

    WindowInput m_input{ScreenMapping(tv::Size(432, 768), kDesign)};
    std::vector<std::string> m_touches;
};

TEST_F(WindowInputTest, TheLeftButtonIsOneFingerInWorldCoordinates) {
    m_input.handle(mouseMotion(10, 10));  // no button down: nothing
    m_input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 60, 30));
    m_input.handle(mouseMotion(120, 30));
    // 738 / 0.6 = 1230 down from the top, which is y 50 in the world. The motion before the press
    // and the right button leave no entry in the list.
    m_input.handle(mouseButton(SDL_MOUSEBUTTONUP, 120, 738));
    m_input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 60, 30, SDL_BUTTON_RIGHT));  // ignored
    EXPECT_EQ(m_touches,
              (std::vector<std::string>{"began 100,1230", "moved 200,1230", "ended 200,50"}));
    EXPECT_FALSE(m_input.isFingerDown());
}

TEST_F(WindowInputTest, LosingTheFocusCancelsTheFinger) {
    m_input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 60, 30));
    SDL_Event focus;
    std::memset(&focus, 0, sizeof focus);
    focus.type = SDL_WINDOWEVENT;
    // The event carries no position, so the cancel is reported at the last known point, 100,1230.
    // It has to be a cancel and not an end, because an end over a button could count as a click.
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    m_input.handle(focus);
    m_input.handle(mouseButton(SDL_MOUSEBUTTONUP, 60, 30));  // its release no longer counts
    EXPECT_EQ(m_touches, (std::vector<std::string>{"began 100,1230", "cancelled 100,1230"}));
    EXPECT_EQ(dispatcher()->activeTouchCount(), 0u);
}

TEST_F(WindowInputTest, AClickReachesAButton) {
    // The button's box is 100,100 to 300,200 in the world: 60..180 across, 648..708 down in the
    // window.
    m_input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 120, 680));
    // The point maps to x 200 and y 1280 - 680 / 0.6, about 147, which is inside the box.
    m_input.handle(mouseButton(SDL_MOUSEBUTTONUP, 120, 680));
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(WindowInputTest, KeysGoToTheTextFieldAndEscapeIsTheBackKey) {
    std::vector<std::string> keys;
    tv::EventListenerKeyboard* keyboard = tv::EventListenerKeyboard::create();
    keyboard->onKeyReleased = [&keys](tv::KeyCode code, tv::Event*) {
        // Anything but the back key would show up as "other", so the final comparison also proves
        // that releasing the letter a reaches no listener.
        keys.push_back(code == tv::KeyCode::Back ? "back" : "other");
    };
    dispatcher()->addEventListenerWithFixedPriority(keyboard, 1);

    m_input.handle(text("lost"));  // no field has the keyboard yet
    // Asserted, because the text that follows would be dropped like "lost" if the field had no
    // keyboard. After it, backspace removes just the b, and return gives the keyboard up.
    ASSERT_TRUE(m_field->attachWithIme());
    m_input.handle(text("小雅"));
    m_input.handle(text("ab"));
    m_input.handle(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    EXPECT_EQ(m_field->getString(), "小雅a");
    m_input.handle(key(SDL_KEYDOWN, SDLK_RETURN));
    EXPECT_FALSE(m_field->isAttachedWithIme());

    m_input.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_TRUE(keys.empty()) << "the back key counts when it is released";
    m_input.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    m_input.handle(key(SDL_KEYUP, SDLK_a));
    EXPECT_EQ(keys, (std::vector<std::string>{"back"}));

    SDL_Event quit;
    std::memset(&quit, 0, sizeof quit);
    quit.type = SDL_QUIT;
    // Read before and after, as quitting sets a flag for the caller to poll and does not end
    // anything inside handle().
    EXPECT_FALSE(m_input.quitRequested());
    m_input.handle(quit);
    EXPECT_TRUE(m_input.quitRequested());
}

}  // namespace
