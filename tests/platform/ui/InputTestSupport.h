#pragma once

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "platform/ui/ImeDispatcher.h"
#include "platform/ui/InputWidgetTypes.h"

namespace uitest {

// A widget test with a clean input method and the input widgets known to the layout reader.
class InputWidgetTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        tv::ImeDispatcher::getInstance()->reset();
        tv::InputWidgetTypes::registerTypes();
        tv::ImeDispatcher::getInstance()->setKeyboardHook(
            [this](bool open) { m_keyboard.push_back(open ? "open" : "close"); });
    }

    void TearDown() override {
        WidgetTest::TearDown();
        tv::ImeDispatcher::getInstance()->reset();
    }

    static tv::ImeDispatcher& ime() { return *tv::ImeDispatcher::getInstance(); }

    // A finger moving from `from` to `to` in `steps` equal moves, then lifted there.
    static void drag(const tv::Vec2& from, const tv::Vec2& to, int steps = 4, int id = 1) {
        press(from, id);
        moveTo(from, to, steps, id);
        dispatcher().dispatchTouchEnded(id, to);
    }
    static void press(const tv::Vec2& at, int id = 1) { dispatcher().dispatchTouchBegan(id, at); }
    static void moveTo(const tv::Vec2& from, const tv::Vec2& to, int steps = 4, int id = 1) {
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            dispatcher().dispatchTouchMoved(id, from + (to - from) * t);
        }
    }
    static void release(const tv::Vec2& at, int id = 1) { dispatcher().dispatchTouchEnded(id, at); }
    static void stepFrames(int frames, float dt = 0.05f) {
        for (int i = 0; i < frames; ++i) tv::Director::getInstance()->step(dt);
    }

    std::vector<std::string> m_keyboard;
};

}  // namespace uitest
