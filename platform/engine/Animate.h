#pragma once

#include <cstddef>

#include "platform/engine/ActionInterval.h"

namespace tv {

class Animation;

// Plays an Animation on its target through Node::setAnimationFrame, calling it only when the
// frame changes; the first frame is set when the action starts.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    explicit Animate(Animation* animation);
    ~Animate() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animation* animation() const { return m_animation; }

private:
    Animation* m_animation = nullptr;
    size_t m_shown = static_cast<size_t>(-1);  // index over all loops of the frame shown
};

}  // namespace tv
