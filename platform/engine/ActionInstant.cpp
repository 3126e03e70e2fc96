/*
 * Calls update(1) at the first step after each start, whatever dt is.
 */
#include "platform/engine/ActionInstant.h"

namespace tv {

ActionInstant::ActionInstant() : FiniteTimeAction(0) {}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float) {
    if (m_done) return;
    // Set before update, so a nested step returns early.
    m_done = true;
    update(1.0f);
}

}  // namespace tv
