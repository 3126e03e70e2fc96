#pragma once

#include "platform/engine/FiniteTimeAction.h"

namespace tv {

// An action spread over its duration: each step applies elapsed / duration, clamped to 1.
// The first step after the start already advances by its dt.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float elapsed() const { return m_elapsed; }

protected:
    explicit ActionInterval(float duration);

private:
    float m_elapsed = 0;
    bool m_done = false;
};

}  // namespace tv
