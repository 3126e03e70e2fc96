#pragma once

#include <cairo.h>

#include <string>

namespace pictures {

// An ARGB drawing surface with its context; both are freed with the holder.
class CairoPicture {
public:
    CairoPicture(int width, int height);
    ~CairoPicture();
    CairoPicture(const CairoPicture&) = delete;
    CairoPicture& operator=(const CairoPicture&) = delete;

    // False when the surface could not be made (out of memory or a bad size).
    bool isValid() const;
    cairo_t* context() const { return m_context; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool writePng(const std::string& path) const;

private:
    int m_width = 0;
    int m_height = 0;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_context = nullptr;
};

}  // namespace pictures
