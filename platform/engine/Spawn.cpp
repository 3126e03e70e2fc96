/*
 * Starts its actions together and gives each one progress scaled to its own length. m_finished
 * runs parallel to m_actions and marks those already stopped, so that neither update() nor stop()
 * touches them again until a restart.
 */
#include "platform/engine/Spawn.h"

#include <algorithm>

namespace tv {
namespace {

constexpr float kEpsilon = 1e-5f;

float longestDuration(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (const FiniteTimeAction* action : actions) {
        if (action) longest = std::max(longest, action->duration());
    }
    return longest;
}

}  // namespace

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Spawn>(actions);
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions)
    : ActionInterval(longestDuration(actions)) {
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        action->retain();
        m_actions.push_back(action);
    }
    m_finished.assign(m_actions.size(), false);
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : m_actions) action->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_finished.assign(m_actions.size(), false);
    for (FiniteTimeAction* action : m_actions) action->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (!m_finished[i]) m_actions[i]->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const float time = t * duration();
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (!m_target) return;  // stopped by one of its own actions
        if (m_finished[i]) continue;
        FiniteTimeAction* action = m_actions[i];
        // With lengths 1 and 4, t = 0.5 is time 2: the first action completes and the second gets
        // 0.5. A zero-length action fails this test, which also avoids dividing by zero.
        if (t < 1.0f && time + kEpsilon < action->duration()) {
            action->update(time / action->duration());
            continue;
        }
        action->update(1.0f);
        // If the action stopped the whole group, stop() has already reached this one, as it was
        // not yet marked finished.
        if (!m_target) return;
        m_finished[i] = true;
        action->stop();
    }
}

}  // namespace tv
