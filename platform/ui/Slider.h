#pragma once

#include <functional>
#include <string>

#include "platform/ui/Widget.h"
#include "platform/ui/WidgetPicture.h"

namespace tv {

enum class SliderEventType { PercentChanged };

// A horizontal bar with a progress part and a ball at a whole percent (0..100). Pressing or
// dragging moves the ball to the finger and reports every change of the percent.
class Slider : public Widget {
public:
    using EventCallback = std::function<void(Slider* sender, SliderEventType type)>;

    static Slider* create();
    Slider();

    void loadBarTexture(const std::string& name);
    void loadProgressBarTexture(const std::string& name) { m_progress.load(name); }
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed,
                              const std::string& disabled);
    const WidgetPicture& barPicture() const { return m_bar; }
    const WidgetPicture& progressPicture() const { return m_progress; }
    const WidgetPicture& ballPicture() const { return m_ballNormal; }
    const WidgetPicture& ballPressedPicture() const { return m_ballPressed; }
    const WidgetPicture& ballDisabledPicture() const { return m_ballDisabled; }
    // Bar and progress bar in nine slices.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_bar.isScale9Enabled(); }
    void setCapInsets(const Rect& insets);
    const Rect& capInsets() const { return m_bar.capInsets(); }

    // Clamped to 0..100; setting it by code calls no callback.
    void setPercent(int percent);
    int getPercent() const { return m_percent; }
    // One callback; a new one replaces the old.
    void addEventListener(EventCallback callback) { m_eventCallback = std::move(callback); }

    // The bar's box, or the ball's box around the current percent.
    bool hitTest(const Vec2& worldPoint) const override;
    Size contentNaturalSize() const override { return m_bar.naturalSize(); }
    void draw(Canvas& canvas, const AffineTransform& world, float opacity) override;

protected:
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    Rect ballBox() const;
    const WidgetPicture& currentBall() const;
    void moveBallTo(const Vec2& worldPoint);

    WidgetPicture m_bar;
    WidgetPicture m_progress;
    WidgetPicture m_ballNormal;
    WidgetPicture m_ballPressed;
    WidgetPicture m_ballDisabled;
    int m_percent = 0;
    EventCallback m_eventCallback;
};

}  // namespace tv
