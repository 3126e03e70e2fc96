/*
 * Turns straight RGBA bytes into a premultiplied Cairo image surface and manages the single
 * reference held on it. Moves hand that reference over, and reset is the one place that destroys
 * it.
 */
#include "platform/ui/CairoSurface.h"

#include <cairo.h>

#include <cstddef>
#include <utility>

namespace tv {
namespace {

// Adding 127 before dividing rounds to the nearest value: 200 scaled by 128 is 25727 / 255 = 100.
inline uint32_t scale255(uint32_t value, uint32_t factor) { return (value * factor + 127) / 255; }

}  // namespace

CairoSurface::~CairoSurface() { reset(); }

CairoSurface::CairoSurface(CairoSurface&& other) noexcept
    : m_surface(std::exchange(other.m_surface, nullptr)) {}

CairoSurface& CairoSurface::operator=(CairoSurface&& other) noexcept {
    // The source is emptied before reset drops the old surface, so two objects never hold the same
    // reference.
    if (this != &other) reset(std::exchange(other.m_surface, nullptr));
    return *this;
}

void CairoSurface::reset(cairo_surface_t* surface) {
    if (m_surface) cairo_surface_destroy(m_surface);
    m_surface = surface;
}

CairoSurface CairoSurface::fromRgba(const uint8_t* rgba, int width, int height, Color3B tint) {
    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // Cairo reports a failed creation through an error surface, not null; the local's destructor
    // releases it.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const bool tinted = !(tint == Color3B{255, 255, 255});
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by Cairo's stride, which may exceed width * 4.
        auto* row = reinterpret_cast<uint32_t*>(data + std::size_t(y) * std::size_t(stride));
        const uint8_t* in = rgba + std::size_t(y) * std::size_t(width) * 4;
        for (int x = 0; x < width; ++x, in += 4) {
            uint32_t r = in[0], g = in[1], b = in[2];
            const uint32_t a = in[3];
            if (tinted) {
                r = scale255(r, tint.r);
                g = scale255(g, tint.g);
                b = scale255(b, tint.b);
            }
            row[x] = a << 24 | scale255(r, a) << 16 | scale255(g, a) << 8 | scale255(b, a);
        }
    }
    // Cairo must be told that pixels were written behind its back.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

}  // namespace tv
