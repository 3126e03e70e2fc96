/*
 * Puts a curve between time and effect: this action keeps the time, while the inner one is
 * started, stopped and updated but not stepped from here.
 */
#include "platform/engine/ActionEase.h"

namespace tv {

ActionEase* ActionEase::create(ActionInterval* action, EaseType type, float rate) {
    if (!action) return nullptr;
    return createAutoreleased<ActionEase>(action, type, rate);
}

// A rate of zero, below zero or NaN becomes 2.
ActionEase::ActionEase(ActionInterval* action, EaseType type, float rate)
    : ActionInterval(action->duration()),
      m_inner(action),
      m_type(type),
      m_rate(rate > 0 ? rate : 2.0f) {
    m_inner->retain();
}

ActionEase::~ActionEase() { m_inner->release(); }

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    // The inner action stops first, while this one still has its target.
    m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The end is exact whatever the curve's rounding.
    m_inner->update(t >= 1.0f ? 1.0f : Easing::apply(m_type, t, m_rate));
}

}  // namespace tv
