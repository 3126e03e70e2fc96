#pragma once

#include <functional>
#include <string>

#include "app/ControlLink.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/Slider.h"

namespace tv {
class Text;
}  // namespace tv

// Binds a slider and a label of a layout to a value range: the slider's whole percent maps
// linearly onto [minimum, maximum] and the label shows the value as a whole number. The
// widgets stay the layout's; the binding keeps a reference to each so that it never outlives
// them.
class SliderCtrl {
public:
    using ChangeCallback = std::function<void(SliderCtrl* binding)>;

    SliderCtrl() = default;
    SliderCtrl(const SliderCtrl&) = delete;
    SliderCtrl& operator=(const SliderCtrl&) = delete;

    // The slider goes to 0 percent and the label shows the minimum. Either may be null.
    void setRender(tv::Slider* slider, tv::Text* label);
    // A maximum below the minimum runs the range backwards.
    void setLimit(float minimum, float maximum);
    float getValue() const;
    // Clamped into the range; a value that is not a number counts as the minimum.
    void setValue(float value);
    // Called after every percent change of the slider.
    void addEventListener(ChangeCallback callback) { m_onChange = std::move(callback); }

    float minimum() const { return m_minimum; }
    float maximum() const { return m_maximum; }
    tv::Slider* slider() const { return m_slider.get(); }
    tv::Text* label() const { return m_label.get(); }

    // Truncated toward zero and written in decimal digits; "0" for a value that is not finite.
    static std::string wholeNumberText(float value);

private:
    void onSliderEvent(tv::Slider* sender, tv::SliderEventType type);
    void showValue(float value);
    void resetToMinimum();

    float m_minimum = 0;
    float m_maximum = 0;
    tv::RefPtr<tv::Slider> m_slider;
    tv::RefPtr<tv::Text> m_label;
    ChangeCallback m_onChange;
    ControlLink<SliderCtrl> m_link{this};
};
