#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/engine/Geometry.h"
#include "platform/ui/CanvasRecording.h"
#include "platform/ui/PixelBlock.h"

namespace tv {

// One clip in force, as it was pushed.
struct ClipStep {
    AffineTransform world;
    Rect rect;
    bool operator==(const ClipStep& other) const = default;
};

// Pictures of subtrees that draw the same frame after frame. A subtree whose calls, clips and
// pixels underneath are those of the frame before is shown by copying the pixels it left then,
// which are exactly what drawing it again would leave. Any change draws it again.
class SubtreePictures {
public:
    // Shows what `recording` draws for the subtree `key` on `canvas`, whose pixels are those of
    // `surface`. `area` holds every pixel the calls can change; `clips` are those in force.
    void draw(const void* key, CanvasRecording recording, const std::vector<ClipStep>& clips,
              const PixelArea& area, cairo_surface_t* surface, Canvas& canvas);
    // Forgets the subtrees not drawn since the last call.
    void endFrame();
    void clear() { m_entries.clear(); }

private:
    struct Entry {
        std::optional<CanvasRecording> recording;
        std::vector<ClipStep> clips;
        PixelArea area;
        PixelBlock under;
        PixelBlock picture;
        bool used = false;
    };

    std::unordered_map<const void*, Entry> m_entries;
};

}  // namespace tv
