#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Geometry.h"
#include "platform/ui/CairoSurface.h"

namespace tv {

// The forms of one texture the renderer draws from: premultiplied, tinted, and halved level by
// level for pictures drawn much smaller than they are (bilinear sampling of the nearest level
// looks like a box filter at a fraction of its cost). Built on first use, dropped when the
// pixels change.
class TextureSurfaces {
public:
    static constexpr int kMaxLevel = 8;

    void clear() { m_entries.clear(); }
    // Level 0 is the picture itself; each further level halves both sides (at least 1 pixel).
    cairo_surface_t* get(const std::vector<uint8_t>& rgba, int width, int height, Color3B tint,
                         int level);
    static int levelSide(int side, int level);

private:
    struct Entry {
        Color3B tint;
        int level = 0;
        CairoSurface surface;
    };
    static constexpr size_t kSlots = 8;

    cairo_surface_t* find(Color3B tint, int level);
    cairo_surface_t* remember(Color3B tint, int level, CairoSurface surface);

    // Most recently used first.
    std::vector<Entry> m_entries;
};

}  // namespace tv
