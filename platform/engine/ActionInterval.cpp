#include "platform/engine/ActionInterval.h"

#include <algorithm>

namespace tv {
namespace {

// Sixty float frames of 1/60 s may sum to a hair under one second.
constexpr float kEpsilon = 1e-5f;

}  // namespace

ActionInterval::ActionInterval(float duration) : FiniteTimeAction(duration) {}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
    m_done = false;
}

void ActionInterval::step(float dt) {
    if (m_done) return;
    m_elapsed += std::max(0.0f, dt);
    if (m_elapsed + kEpsilon >= duration()) {
        m_done = true;
        update(1.0f);
        return;
    }
    update(m_elapsed / duration());
}

bool ActionInterval::isDone() const { return m_done; }

}  // namespace tv
