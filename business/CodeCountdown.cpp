/*
 * Counts down on a timer of the owner node: start locks the button, onTimer updates the text and
 * finally unlocks it, while stop only cancels, leaving button and text as they are.
 */
#include "business/CodeCountdown.h"

#include <utility>

#include "platform/engine/Node.h"

CodeCountdown::CodeCountdown(tv::Node& owner, std::string timerKey)
    : m_owner(owner), m_timerKey(std::move(timerKey)) {}

void CodeCountdown::start(tv::Widget* button, ShowText show) {
    m_button = button;
    m_show = std::move(show);
    m_secondsLeft = kSeconds;
    if (m_button) m_button->setTouchEnabled(false);
    m_owner.schedule([this](float) { onTimer(); }, m_timerKey, kTickSeconds);
}

void CodeCountdown::stop() {
    m_owner.unschedule(m_timerKey);
    m_secondsLeft = 0;
}

std::string CodeCountdown::countText(int seconds) {
    return std::to_string(seconds) + kSecondsSuffix;
}

void CodeCountdown::onTimer() {
    // The first tick shows 59; the sixtieth reaches zero and falls through to the idle text.
    if (m_secondsLeft > 0) --m_secondsLeft;
    if (m_secondsLeft > 0) {
        if (m_show) m_show(countText(m_secondsLeft));
        return;
    }
    if (m_show) m_show(kIdleText);
    if (m_button) m_button->setTouchEnabled(true);
    m_owner.unschedule(m_timerKey);
}
