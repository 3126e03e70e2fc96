#pragma once

#include "platform/engine/ActionInterval.h"

namespace tv {

// Scales the target to the given x and y scale from its scale at the start.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_endX = 1;
    float m_endY = 1;
    float m_startX = 1;
    float m_startY = 1;
};

}  // namespace tv
