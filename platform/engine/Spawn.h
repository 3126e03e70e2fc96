#pragma once

#include <initializer_list>
#include <vector>

#include "platform/engine/ActionInterval.h"

namespace tv {

// Runs its actions together; its duration is the longest of theirs. Each one ends at its own
// duration, instant ones at the first step. Null entries are skipped.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<FiniteTimeAction*> m_actions;
    std::vector<bool> m_finished;
};

}  // namespace tv
