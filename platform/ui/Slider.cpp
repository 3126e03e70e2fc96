/*
 * Turns touches into a whole percent and draws a bar, its filled part and a ball from that number.
 * Touches pass through Widget first; those it accepts reach moveBallTo, which stores the new
 * percent and reports it. Hit testing and drawing work out the ball's box afresh from the percent
 * and the content size, so no position has to be kept in step.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/engine/RefPtr.h"
#include "platform/engine/Touch.h"

namespace tv {

Slider* Slider::create() {
    auto* slider = new Slider();
    slider->autorelease();
    return slider;
}

Slider::Slider() { setTouchEnabled(true); }

void Slider::loadBarTexture(const std::string& name) {
    m_bar.load(name);
    updateSizeFromContent();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed,
                                  const std::string& disabled) {
    m_ballNormal.load(normal);
    m_ballPressed.load(pressed);
    m_ballDisabled.load(disabled);
}

// isScale9Enabled reads the bar's flag alone, so both pictures have to be switched together.
void Slider::setScale9Enabled(bool enabled) {
    m_bar.setScale9Enabled(enabled);
    m_progress.setScale9Enabled(enabled);
}

void Slider::setCapInsets(const Rect& insets) {
    m_bar.setCapInsets(insets);
    m_progress.setCapInsets(insets);
}

void Slider::setPercent(int percent) { m_percent = std::clamp(percent, 0, 100); }

// A state picture that was never named falls back to the normal one.
const WidgetPicture& Slider::currentBall() const {
    if (!isBright() && !m_ballDisabled.name().empty()) return m_ballDisabled;
    if (isBright() && isHighlighted() && !m_ballPressed.name().empty()) return m_ballPressed;
    return m_ballNormal;
}

// The ball is centred on the percent: in a slider 200 wide at 25, a ball 40 wide spans x 30 to 70.
// At 0 and 100 half of it lies outside the content box, which is why hitTest checks it separately.
Rect Slider::ballBox() const {
    const Size ball = m_ballNormal.naturalSize();
    const float x = contentSize().width * static_cast<float>(m_percent) / 100;
    const float y = contentSize().height / 2;
    return Rect(x - ball.width / 2, y - ball.height / 2, ball.width, ball.height);
}

bool Slider::hitTest(const Vec2& worldPoint) const {
    if (Widget::hitTest(worldPoint)) return true;
    const AffineTransform world = nodeToWorldTransform();
    // A transform that flattens the slider, such as a scale of zero, has no inverse.
    if (world.a * world.d - world.b * world.c == 0) return false;
    return ballBox().containsPoint(world.inverted().apply(worldPoint));
}

void Slider::moveBallTo(const Vec2& worldPoint) {
    const float width = contentSize().width;
    if (width <= 0) return;
    const Vec2 local = convertToNodeSpace(worldPoint);
    // The cast drops the fraction: x = 51 of 200 gives 25.5 and so 25. A finger beyond either end
    // is clamped.
    const int percent = std::clamp(static_cast<int>(local.x / width * 100), 0, 100);
    if (percent == m_percent) return;
    m_percent = percent;
    // The listener may release the slider or set another listener, so both the slider and the
    // running function are held until the call returns.
    RefPtr<Slider> keepAlive(this);
    const EventCallback callback = m_eventCallback;
    if (callback) callback(this, SliderEventType::PercentChanged);
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
    if (!Widget::onTouchBegan(touch, event)) return false;
    if (!isTouchCancelled()) moveBallTo(touch->location());
    return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
    Widget::onTouchMoved(touch, event);
    if (isHoldingTouch() && !isTouchCancelled()) moveBallTo(touch->location());
}

void Slider::draw(Canvas& canvas, const AffineTransform& world, float opacity) {
    const Size& size = contentSize();
    m_bar.draw(canvas, world, Rect(0, 0, size.width, size.height), color(), opacity);
    const float filled = size.width * static_cast<float>(m_percent) / 100;
    if (m_progress.isLoaded() && !m_progress.isScale9Enabled()) {
        // The progress picture is cut, not squeezed, so its left end keeps its look.
        WidgetPicture cut = m_progress;
        const Size full = m_progress.naturalSize();
        // At 40 percent a picture 300 wide is cut to 120 and drawn over 40 percent of the slider's
        // width, so its horizontal scale stays the same at every percent. The cut is made on a
        // copy, which leaves m_progress whole.
        cut.setTextureRect(
            Rect(0, 0, full.width * static_cast<float>(m_percent) / 100, full.height));
        cut.draw(canvas, world, Rect(0, 0, filled, size.height), color(), opacity);
    } else {
        m_progress.draw(canvas, world, Rect(0, 0, filled, size.height), color(), opacity);
    }
    const Rect ball = ballBox();
    currentBall().draw(canvas, world, ball, color(), opacity);
}

Widget* Slider::createCloneInstance() const { return Slider::create(); }

// The clone shares the model's listener but passes itself as the sender.
void Slider::copySpecialProperties(const Widget& model) {
    Widget::copySpecialProperties(model);
    const auto* slider = dynamic_cast<const Slider*>(&model);
    if (!slider) return;
    m_bar = slider->m_bar;
    m_progress = slider->m_progress;
    m_ballNormal = slider->m_ballNormal;
    m_ballPressed = slider->m_ballPressed;
    m_ballDisabled = slider->m_ballDisabled;
    m_percent = slider->m_percent;
    m_eventCallback = slider->m_eventCallback;
}

}  // namespace tv
