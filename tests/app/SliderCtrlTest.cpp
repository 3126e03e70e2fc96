/*
 * Checks the link a SliderCtrl makes between a slider's percentage, a number range and a label. A
 * touch travels from the dispatcher to the slider, then to the binding, which updates the label
 * and calls the listener; setValue goes the other way and calls no listener. The value is read
 * back from the slider, so it moves in steps of one percent of the range. The remaining tests
 * cover missing widgets and either side being destroyed first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "app/SliderCtrl.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/AppTestFixture.h"

namespace {

// NaN compares false with everything, so an ordinary clamp can let it through; the table below
// expects it to land on the minimum.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

class SliderCtrlTest : public tvtest::AppTestFixture {
protected:
    void SetUp() override {
        tvtest::AppTestFixture::SetUp();
        m_panel = addPanel(tv::Size(720, 200), tv::Vec2(0, 600));
        m_slider = tv::Slider::create();
        // Keeps the width at the 400 set next, which makes one percent four units wide for
        // press().
        m_slider->setAdaptSizeToContent(false);
        m_slider->setContentSize(tv::Size(400, 40));
        m_slider->setPosition(tv::Vec2(360, 100));
        m_panel->addChild(m_slider);
        m_label = tv::Text::create("label", "", 24);
        m_label->setPosition(tv::Vec2(620, 100));
        m_panel->addChild(m_label);
        m_binding = std::make_unique<SliderCtrl>();
    }

    void TearDown() override {
        // Released while the fixture is still up, because the binding holds references to the
        // slider and label.
        m_binding.reset();
        tvtest::AppTestFixture::TearDown();
    }

    // A finger put down on the slider at `percent` of its width.
    void press(int percent) {
        // With a width of 400, 50 percent gives x = 200; y = 20 is half the slider's height.
        const tv::Vec2 local(m_slider->contentSize().width * static_cast<float>(percent) / 100, 20);
        const tv::Vec2 world = m_slider->convertToWorldSpace(local);
        tv::EventDispatcher* dispatcher = tv::Director::getInstance()->eventDispatcher();
        dispatcher->dispatchTouchBegan(m_touchId, world);
        // Began and ended share one id, then the counter moves on so the next press is a new
        // touch.
        dispatcher->dispatchTouchEnded(m_touchId++, world);
    }

    // Records reported values in m_values and checks that the listener receives the binding
    // itself.
    void bind(float minimum, float maximum) {
        m_binding->setLimit(minimum, maximum);
        m_binding->setRender(m_slider, m_label);
        m_binding->addEventListener([this](SliderCtrl* binding) {
            EXPECT_EQ(binding, m_binding.get());
            m_values.push_back(binding->getValue());
        });
    }

    tv::Layout* m_panel = nullptr;
    tv::Slider* m_slider = nullptr;
    tv::Text* m_label = nullptr;
    std::unique_ptr<SliderCtrl> m_binding;
    std::vector<float> m_values;
    int m_touchId = 1;
};

TEST_F(SliderCtrlTest, BindingStartsAtTheMinimum) {
    // Moved away from 0 first, so the check proves that setRender puts the slider back. The second
    // half proves the same for setLimit on a slider already bound.
    m_slider->setPercent(30);
    m_binding->setLimit(20, 80);
    m_binding->setRender(m_slider, m_label);
    EXPECT_EQ(m_slider->getPercent(), 0);
    EXPECT_EQ(m_label->getString(), "20");

    m_slider->setPercent(60);
    m_binding->setLimit(-5, 5);
    EXPECT_EQ(m_slider->getPercent(), 0);
    EXPECT_EQ(m_label->getString(), "-5");
    EXPECT_FLOAT_EQ(m_binding->getValue(), -5);
}

TEST_F(SliderCtrlTest, DraggingShowsTheValueAndCallsBack) {
    bind(0, 200);
    press(50);
    EXPECT_EQ(m_slider->getPercent(), 50);
    EXPECT_FLOAT_EQ(m_binding->getValue(), 100.0f);
    EXPECT_EQ(m_label->getString(), "100");
    press(25);
    // One entry per press: a touch that begins and ends at the same spot must not be reported
    // twice.
    EXPECT_EQ(m_values, (std::vector<float>{100.0f, 50.0f}));
    EXPECT_EQ(m_label->getString(), "50");
}

TEST_F(SliderCtrlTest, SetValueClampsAndPlacesTheSlider) {
    // Worked case: 12.7 in 0..200 is 6.35 percent, held as 6, which reads back as 12. In the
    // backwards range 10..0, 2.5 lies 75 percent of the way and shows "2". The empty range 5..5
    // must give percent 0 without dividing by its zero width.
    const struct {
        float minimum;
        float maximum;
        float value;
        int percent;
        const char* shown;
    } cases[] = {
        // clang-format off
        {0, 200, 100, 50, "100"},
        {0, 200, -5, 0, "0"},
        {0, 200, 250, 100, "200"},
        {0, 200, 12.7f, 6, "12"},
        {-10, 10, -3.7f, 31, "-3"},
        {-1, 1, -0.5f, 25, "0"},
        {5, 5, 7, 0, "5"},        // an empty range
        {10, 0, 2.5f, 75, "2"},   // a range that runs backwards
        {10, 0, 20, 0, "10"},
        {0, 200, kNaN, 0, "0"},
        {0, 200, kInfinity, 100, "200"},
        // clang-format on
    };
    bind(0, 1);
    for (const auto& c : cases) {
        // Setting the limits also returns the slider to the minimum, so no case starts from the
        // previous one's position.
        m_binding->setLimit(c.minimum, c.maximum);
        m_binding->setValue(c.value);
        EXPECT_EQ(m_slider->getPercent(), c.percent)
            << c.minimum << ".." << c.maximum << " " << c.value;
        EXPECT_EQ(m_label->getString(), c.shown)
            << c.minimum << ".." << c.maximum << " " << c.value;
    }
    EXPECT_TRUE(m_values.empty()) << "values set by code are not reported";
}

// 1e10 is beyond a 32-bit integer yet exact as a float, so its digits must come out in full.
// Infinity gives "0" here, while setValue shows the maximum because it clamps first. A small
// negative such as -0.4 must not become "-0".
TEST_F(SliderCtrlTest, WholeNumbersTruncateTowardZero) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {12.7f, "12"},          {-12.7f, "-12"},  {-0.4f, "0"}, {0, "0"},
        {1e10f, "10000000000"}, {kInfinity, "0"}, {kNaN, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(SliderCtrl::wholeNumberText(c.value), c.text) << c.value;
}

TEST_F(SliderCtrlTest, WorksWithoutLabelOrSlider) {
    m_binding->setLimit(0, 10);
    m_binding->setRender(m_slider, nullptr);
    m_binding->setValue(5);
    EXPECT_EQ(m_slider->getPercent(), 50);
    press(20);
    EXPECT_FLOAT_EQ(m_binding->getValue(), 2);

    // With no slider there is nowhere to keep the 4, so the value reads as the minimum.
    SliderCtrl unbound;
    unbound.setLimit(3, 9);
    unbound.setValue(4);
    EXPECT_FLOAT_EQ(unbound.getValue(), 3);
}

TEST_F(SliderCtrlTest, SliderOutlivesTheBinding) {
    bind(0, 200);
    m_binding.reset();
    // If the listener were still attached to the slider, this press would reach a destroyed
    // object. The label keeps the "0" from binding instead of changing to 80.
    press(40);
    EXPECT_EQ(m_slider->getPercent(), 40);
    EXPECT_EQ(m_label->getString(), "0");
    EXPECT_TRUE(m_values.empty());
}

TEST_F(SliderCtrlTest, BindingOutlivesTheScreen) {
    bind(0, 200);
    // Watched before the panel goes, so that isAlive can answer for these pointers later without
    // touching the widgets.
    watch(m_slider);
    watch(m_label);
    m_panel->removeFromParent();
    step();
    // The panel has let go of its children by now, so the binding's own references keep both
    // widgets usable until it is reset.
    m_binding->setValue(150);
    EXPECT_EQ(m_binding->slider()->getPercent(), 75);
    EXPECT_EQ(m_binding->label()->getString(), "150");
    m_binding.reset();
    EXPECT_FALSE(isAlive(m_slider));
    EXPECT_FALSE(isAlive(m_label));
}

TEST_F(SliderCtrlTest, CallbackMayDeleteTheBinding) {
    bind(0, 200);
    // The binding dies inside its own notification, so SliderCtrl must not touch its members once
    // the listener returns.
    m_binding->addEventListener([this](SliderCtrl*) { m_binding.reset(); });
    press(10);
    EXPECT_EQ(m_binding, nullptr);
    press(60);
    EXPECT_EQ(m_slider->getPercent(), 60);
}

}  // namespace
