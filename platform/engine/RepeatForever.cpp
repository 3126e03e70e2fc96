/*
 * Drives a retained inner action through step() and restarts it on the same target whenever it is
 * done. It does not finish by itself.
 */
#include "platform/engine/RepeatForever.h"

#include <cmath>

#include "platform/engine/ActionInterval.h"

namespace tv {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    return createAutoreleased<RepeatForever>(action);
}

RepeatForever::RepeatForever(ActionInterval* action) : m_inner(action) { m_inner->retain(); }

RepeatForever::~RepeatForever() { m_inner->release(); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!m_target) return;
    m_inner->step(dt);
    // The inner step may have stopped this action, which leaves no target to restart on.
    if (!m_target || !m_inner->isDone()) return;
    const float length = m_inner->duration();
    const float overshoot = m_inner->elapsed() - length;
    m_inner->stop();
    m_inner->startWithTarget(m_target);
    // A zero-length action runs once per frame; whole cycles a long frame spans are skipped.
    if (length <= 0 || overshoot <= 0) return;
    // With a length of 1 and an overshoot of 2.5, the new cycle begins at 0.5.
    m_inner->step(std::fmod(overshoot, length));
}

void RepeatForever::update(float t) { m_inner->update(t); }

}  // namespace tv
