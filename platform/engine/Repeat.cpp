/*
 * Maps the progress of the whole action onto run numbers and hands the inner action its share.
 * m_completed counts finished runs, and the inner action is retained for the lifetime of this one.
 */
#include "platform/engine/Repeat.h"

#include <algorithm>

namespace tv {
namespace {

constexpr float kEpsilon = 1e-5f;

}  // namespace

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) return nullptr;
    return createAutoreleased<Repeat>(action, times);
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->duration() * static_cast<float>(std::max(1u, times))),
      m_inner(action),
      m_times(std::max(1u, times)) {
    m_inner->retain();
}

Repeat::~Repeat() { m_inner->release(); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    m_inner->startWithTarget(target);
}

void Repeat::stop() {
    // After the last run update() has already stopped the inner action, so it is not stopped
    // twice.
    if (m_completed < m_times) m_inner->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const bool finished = t >= 1.0f || duration() <= 0;
    const float progress = finished ? static_cast<float>(m_times) : t * static_cast<float>(m_times);
    // Finishes each run a long frame spans: with 3 runs and t = 0.5, progress is 1.5, so one run
    // completes and the next gets 0.5.
    while (m_completed < m_times && progress + kEpsilon >= static_cast<float>(m_completed + 1)) {
        m_inner->update(1.0f);
        if (!m_target) return;  // stopped by its own action
        m_inner->stop();
        ++m_completed;
        if (m_completed < m_times) m_inner->startWithTarget(m_target);
    }
    if (m_completed < m_times) m_inner->update(progress - static_cast<float>(m_completed));
}

}  // namespace tv
