/*
 * Holds frame names and timing, with the delay kept at zero or more and the loop count at one or
 * more.
 */
#include "platform/engine/Animation.h"

#include <algorithm>

namespace tv {

Animation* Animation::create(const std::vector<std::string>& frames, float delayPerFrame,
                             unsigned loops) {
    return createAutoreleased<Animation>(frames, delayPerFrame, loops);
}

Animation::Animation(const std::vector<std::string>& frames, float delayPerFrame, unsigned loops)
    : m_frames(frames),
      m_delayPerFrame(std::max(0.0f, delayPerFrame)),
      m_loops(std::max(1u, loops)) {}

// Uses the current frame count: 6 frames at 0.5 s give 3 s, and no frames give 0.
float Animation::loopDuration() const {
    return m_delayPerFrame * static_cast<float>(m_frames.size());
}

}  // namespace tv
