/*
 * Converts between a slider's whole percent and a value in a range, and writes the value on a
 * label. A slider event goes through getValue() to the label and then to the callback; setValue()
 * goes the other way, from value to percent.
 */
#include "app/SliderCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/ui/Text.h"

void SliderCtrl::setRender(tv::Slider* slider, tv::Text* label) {
    m_slider.reset(slider);
    m_label.reset(label);
    if (m_slider) m_slider->addEventListener(m_link.bind(&SliderCtrl::onSliderEvent));
    resetToMinimum();
}

void SliderCtrl::setLimit(float minimum, float maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
    resetToMinimum();
}

float SliderCtrl::getValue() const {
    const int percent = m_slider ? m_slider->getPercent() : 0;
    return m_minimum + (m_maximum - m_minimum) * static_cast<float>(percent) / 100;
}

void SliderCtrl::setValue(float value) {
    // std::clamp needs its bounds in order, and a range that runs backwards has its minimum above
    // its maximum.
    const float low = std::min(m_minimum, m_maximum);
    const float high = std::max(m_minimum, m_maximum);
    const float clamped = std::isnan(value) ? m_minimum : std::clamp(value, low, high);
    // An empty range has one value, at 0 percent; the division would not give a number.
    const float span = m_maximum - m_minimum;
    const float share = span == 0 ? 0 : (clamped - m_minimum) / span;
    // The cast drops the fraction: in a range of 0 to 30, setting 10 gives 33 percent, so
    // getValue() then returns 9.9 while the label shows 10.
    if (m_slider) m_slider->setPercent(static_cast<int>(std::clamp(share * 100, 0.0f, 100.0f)));
    showValue(clamped);
}

std::string SliderCtrl::wholeNumberText(float value) {
    if (!std::isfinite(value)) return "0";
    // Adding 0 turns a negative zero (from -0.5) into a plain 0.
    const double whole = std::trunc(static_cast<double>(value)) + 0.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", whole);
    return text;
}

void SliderCtrl::onSliderEvent(tv::Slider*, tv::SliderEventType) {
    showValue(getValue());
    // A copy: the callback may replace itself or delete the binding.
    const ChangeCallback callback = m_onChange;
    if (callback) callback(this);
}

void SliderCtrl::showValue(float value) {
    if (m_label) m_label->setString(wholeNumberText(value));
}

void SliderCtrl::resetToMinimum() {
    if (m_slider) m_slider->setPercent(0);
    showValue(m_minimum);
}
