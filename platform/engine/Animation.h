#pragma once

#include <string>
#include <vector>

#include "platform/engine/Ref.h"

namespace tv {

// A frame animation: frame names shown one after the other, `delayPerFrame` seconds each,
// `loops` times. With restoreFirstFrame the first frame is shown again when it ends.
class Animation : public Ref {
public:
    static Animation* create(const std::vector<std::string>& frames, float delayPerFrame,
                             unsigned loops = 1);
    Animation(const std::vector<std::string>& frames, float delayPerFrame, unsigned loops);

    void addFrame(const std::string& frame) { m_frames.push_back(frame); }
    const std::vector<std::string>& frames() const { return m_frames; }
    float delayPerFrame() const { return m_delayPerFrame; }
    unsigned loops() const { return m_loops; }
    void setRestoreFirstFrame(bool restore) { m_restoreFirstFrame = restore; }
    bool restoreFirstFrame() const { return m_restoreFirstFrame; }
    // One pass over every frame, in seconds.
    float loopDuration() const;

private:
    std::vector<std::string> m_frames;
    float m_delayPerFrame = 0;
    unsigned m_loops = 1;
    bool m_restoreFirstFrame = false;
};

}  // namespace tv
