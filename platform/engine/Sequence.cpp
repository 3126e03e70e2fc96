/*
 * Plays actions back to back by comparing the elapsed time with the cumulative end times in
 * m_ends. Each action is started only when its turn comes, and m_current with m_currentStarted
 * records which one, if any, needs a stop. The actions are retained until destruction.
 */
#include "platform/engine/Sequence.h"

namespace tv {
namespace {

constexpr float kEpsilon = 1e-5f;

std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> result;
    for (FiniteTimeAction* action : actions) {
        if (action) result.push_back(action);
    }
    return result;
}

// Adds in the same order as the constructor, so the total equals the last entry of m_ends.
float totalDuration(const std::vector<FiniteTimeAction*>& actions) {
    float total = 0;
    for (const FiniteTimeAction* action : actions) {
        if (action) total += action->duration();
    }
    return total;
}

}  // namespace

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions)
    : ActionInterval(totalDuration(actions)), m_actions(withoutNulls(actions)) {
    float end = 0;
    for (FiniteTimeAction* action : m_actions) {
        action->retain();
        end += action->duration();
        m_ends.push_back(end);
    }
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : m_actions) action->release();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    // An action whose turn has not come was not started and must not be stopped.
    if (m_current < m_actions.size() && m_currentStarted) m_actions[m_current]->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const float time = t * duration();
    while (m_current < m_actions.size()) {
        if (!m_target) return;  // stopped by one of its own actions
        FiniteTimeAction* action = m_actions[m_current];
        if (!m_currentStarted) {
            action->startWithTarget(m_target);
            m_currentStarted = true;
        }
        const float end = m_ends[m_current];
        // At t = 1 every remaining action is completed regardless of rounding in the end times.
        if (t < 1.0f && time + kEpsilon < end) {
            const float start = end - action->duration();
            // With lengths 1 and 2, time 1.5 gives the second action (1.5 - 1) / 2 = 0.25. A
            // zero-length action ends where its predecessor did, so it does not reach this
            // division.
            action->update((time - start) / action->duration());
            return;
        }
        action->update(1.0f);
        if (!m_target) return;
        action->stop();
        m_currentStarted = false;
        ++m_current;
    }
}

}  // namespace tv
