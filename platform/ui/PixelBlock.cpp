/*
 * Copies a rectangle of 32-bit pixels out of a cairo image surface, compares it with the surface
 * later, or writes it back. The copy is packed without padding, while the surface has its own
 * stride, so the work goes row by row.
 */
#include "platform/ui/PixelBlock.h"

#include <cairo.h>

#include <cstring>

namespace tv {
namespace {

uint8_t* rowOf(cairo_surface_t* surface, const PixelArea& area, int row) {
    uint8_t* data = cairo_image_surface_get_data(surface);
    const size_t stride = size_t(cairo_image_surface_get_stride(surface));
    // The stride is in bytes and may exceed the row's pixels. With stride 400, left 10, top 2 and
    // row 1, the offset is 3 * 400 + 40 = 1240.
    return data + size_t(area.top + row) * stride + size_t(area.left) * sizeof(uint32_t);
}

size_t rowBytes(const PixelArea& area) { return size_t(area.width) * sizeof(uint32_t); }

}  // namespace

void PixelBlock::take(cairo_surface_t* surface, const PixelArea& area) {
    m_area = area;
    m_pixels.resize(area.isEmpty() ? 0 : size_t(area.width) * size_t(area.height));
    if (area.isEmpty()) return;
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(surface);
    for (int row = 0; row < area.height; ++row) {
        std::memcpy(&m_pixels[size_t(row) * size_t(area.width)], rowOf(surface, area, row),
                    rowBytes(area));
    }
}

bool PixelBlock::matches(cairo_surface_t* surface) const {
    if (m_area.isEmpty()) return true;
    cairo_surface_flush(surface);
    for (int row = 0; row < m_area.height; ++row) {
        if (std::memcmp(&m_pixels[size_t(row) * size_t(m_area.width)], rowOf(surface, m_area, row),
                        rowBytes(m_area)) != 0) {
            return false;
        }
    }
    return true;
}

void PixelBlock::put(cairo_surface_t* surface) const {
    if (m_area.isEmpty()) return;
    cairo_surface_flush(surface);
    for (int row = 0; row < m_area.height; ++row) {
        std::memcpy(rowOf(surface, m_area, row), &m_pixels[size_t(row) * size_t(m_area.width)],
                    rowBytes(m_area));
    }
    // Tells cairo that its memory was changed behind its back.
    cairo_surface_mark_dirty_rectangle(surface, m_area.left, m_area.top, m_area.width,
                                       m_area.height);
}

}  // namespace tv
