#pragma once

#include "platform/engine/ActionInterval.h"
#include "platform/engine/Geometry.h"

namespace tv {

// Moves the target by `delta` from where it is when the action starts.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    void setDelta(const Vec2& delta) { m_delta = delta; }

private:
    Vec2 m_delta;
    Vec2 m_start;
};

}  // namespace tv
