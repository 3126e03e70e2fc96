/*
 * Counts 60 seconds down on a timer of the owner: start arms it, tick reports 59 to 1 and then
 * calls `onDone`, and stop ends it early without that call.
 */
#include "account/SmsCountdown.h"

#include "platform/engine/Node.h"

namespace {

constexpr float kSecond = 1.0f;

}  // namespace

void SmsCountdown::start(Tick onTick, std::function<void()> onDone) {
    m_onTick = std::move(onTick);
    m_onDone = std::move(onDone);
    m_seconds = kSeconds;
    m_owner.schedule([this](float) { tick(); }, kTimer, kSecond);
}

void SmsCountdown::stop() {
    if (m_seconds <= 0) return;
    m_owner.unschedule(kTimer);
    m_seconds = 0;
}

void SmsCountdown::tick() {
    if (m_seconds > 0) --m_seconds;
    if (m_seconds > 0) {
        if (m_onTick) m_onTick(m_seconds);
        return;
    }
    // Unscheduled before `done` runs, so a restart from the callback keeps its new timer.
    m_owner.unschedule(kTimer);
    // A copy: the callback may start the countdown again.
    const std::function<void()> done = m_onDone;
    if (done) done();
}
