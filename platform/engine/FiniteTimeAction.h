#pragma once

#include "platform/engine/Action.h"

namespace tv {

// An action with a known duration in seconds (0 for instant ones); sequences and spawns
// combine these.
class FiniteTimeAction : public Action {
public:
    float duration() const { return m_duration; }

protected:
    explicit FiniteTimeAction(float duration);

private:
    float m_duration = 0;
};

}  // namespace tv
