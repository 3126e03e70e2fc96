/*
 * Turns progress into frame changes. The timeline has frames times loops equal slots; update picks
 * one and remembers it in m_shown, so the target is called only on a change. Starting clears
 * m_shown before update(0), so a restart sets the first frame again.
 */
#include "platform/engine/Animate.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Animation.h"
#include "platform/engine/Node.h"

namespace tv {
namespace {

constexpr size_t kNoFrame = static_cast<size_t>(-1);

}  // namespace

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    return createAutoreleased<Animate>(animation);
}

// The duration is fixed here, but update counts the frames anew, so frames added later share the
// same time.
Animate::Animate(Animation* animation)
    : ActionInterval(animation->loopDuration() * static_cast<float>(animation->loops())),
      m_animation(animation) {
    m_animation->retain();
}

Animate::~Animate() { m_animation->release(); }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_shown = kNoFrame;
    // The first frame shows from the start, not after its own delay.
    update(0);
}

void Animate::stop() {
    m_shown = kNoFrame;
    ActionInterval::stop();
}

void Animate::update(float t) {
    const std::vector<std::string>& frames = m_animation->frames();
    if (!m_target || frames.empty()) return;
    const size_t total = frames.size() * m_animation->loops();
    if (t >= 1.0f && m_animation->restoreFirstFrame()) {
        m_shown = kNoFrame;
        m_target->setAnimationFrame(frames.front());
        return;
    }
    // With 4 frames and 2 loops, t = 0.7 gives 5.6, so slot 5, which is frame 1 of the second
    // loop.
    const float position = std::floor(std::clamp(t, 0.0f, 1.0f) * static_cast<float>(total));
    // At t = 1 the position equals total, one past the last slot.
    const size_t index = std::min(total - 1, static_cast<size_t>(position));
    if (index == m_shown) return;
    m_shown = index;
    m_target->setAnimationFrame(frames[index % frames.size()]);
}

}  // namespace tv
