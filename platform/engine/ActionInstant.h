#pragma once

#include "platform/engine/FiniteTimeAction.h"

namespace tv {

// An action that does its work once, at its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }

protected:
    ActionInstant();

private:
    bool m_done = false;
};

}  // namespace tv
