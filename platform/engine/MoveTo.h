#pragma once

#include "platform/engine/MoveBy.h"

namespace tv {

// Moves the target to `destination` from where it is when the action starts.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& destination);
    MoveTo(float duration, const Vec2& destination);

    void startWithTarget(Node* target) override;

private:
    Vec2 m_destination;
};

}  // namespace tv
