#pragma once

#include <cstdint>

#include "platform/engine/Geometry.h"

typedef struct _cairo_surface cairo_surface_t;

namespace tv {

// Owns one reference to a Cairo surface.
class CairoSurface {
public:
    CairoSurface() = default;
    explicit CairoSurface(cairo_surface_t* surface) : m_surface(surface) {}
    ~CairoSurface();
    CairoSurface(CairoSurface&& other) noexcept;
    CairoSurface& operator=(CairoSurface&& other) noexcept;
    CairoSurface(const CairoSurface&) = delete;
    CairoSurface& operator=(const CairoSurface&) = delete;

    // Premultiplied ARGB from straight RGBA, each colour multiplied by `tint`. Null on failure.
    static CairoSurface fromRgba(const uint8_t* rgba, int width, int height, Color3B tint);

    cairo_surface_t* get() const { return m_surface; }
    explicit operator bool() const { return m_surface != nullptr; }
    void reset(cairo_surface_t* surface = nullptr);

private:
    cairo_surface_t* m_surface = nullptr;
};

}  // namespace tv
