/*
 * Turns an absolute destination into the relative move that MoveBy performs.
 */
#include "platform/engine/MoveTo.h"

#include "platform/engine/Node.h"

namespace tv {

MoveTo* MoveTo::create(float duration, const Vec2& destination) {
    return createAutoreleased<MoveTo>(duration, destination);
}

MoveTo::MoveTo(float duration, const Vec2& destination)
    : MoveBy(duration, Vec2()), m_destination(destination) {}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The constructor gave the base a zero delta; the real one replaces it here.
    setDelta(m_destination - target->position());
}

}  // namespace tv
