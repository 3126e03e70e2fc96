/*
 * Captures the target's position at start, then places it at that point plus a fraction of the
 * delta.
 */
#include "platform/engine/MoveBy.h"

#include "platform/engine/Node.h"

namespace tv {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createAutoreleased<MoveBy>(duration, delta);
}

MoveBy::MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), m_delta(delta) {}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->position();
}

void MoveBy::update(float t) {
    // Offsets from the start, so frame errors don't build up: delta x 10 at t 0.5 gives start x +
    // 5.
    if (m_target) m_target->setPosition(m_start + m_delta * t);
}

}  // namespace tv
