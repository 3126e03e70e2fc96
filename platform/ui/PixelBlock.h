#pragma once

#include <cstdint>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace tv {

// Whole pixels of an image surface, left/top from its top-left corner.
struct PixelArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelArea& other) const = default;
};

// A copy of one area of an ARGB32 image surface: taken, compared with the surface and put back.
class PixelBlock {
public:
    // Copies `area`, which must lie inside the surface.
    void take(cairo_surface_t* surface, const PixelArea& area);
    // Whether the surface holds these pixels at the area they came from.
    bool matches(cairo_surface_t* surface) const;
    // Writes the pixels back where they came from.
    void put(cairo_surface_t* surface) const;

    bool isEmpty() const { return m_pixels.empty(); }
    const PixelArea& area() const { return m_area; }
    void clear() {
        m_pixels.clear();
        m_area = PixelArea();
    }

private:
    PixelArea m_area;
    std::vector<uint32_t> m_pixels;
};

}  // namespace tv
