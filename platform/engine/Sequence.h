#pragma once

#include <initializer_list>
#include <vector>

#include "platform/engine/ActionInterval.h"

namespace tv {

// Runs its actions one after the other; its duration is the sum of theirs. Each action starts
// when the previous one has ended, instant ones exactly once. Null entries are skipped.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<FiniteTimeAction*> m_actions;
    std::vector<float> m_ends;  // end time of each action within the sequence
    size_t m_current = 0;       // first action not yet finished
    bool m_currentStarted = false;
};

}  // namespace tv
