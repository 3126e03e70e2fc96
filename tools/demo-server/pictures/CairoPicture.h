#pragma once

#include <cairo.h>

#include <string>

namespace tv::demo {

// An opaque RGB picture being drawn with Cairo; owns its surface and context.
class CairoPicture {
public:
    CairoPicture(int width, int height);
    ~CairoPicture();
    CairoPicture(const CairoPicture&) = delete;
    CairoPicture& operator=(const CairoPicture&) = delete;

    bool isValid() const;
    cairo_t* context() const { return m_context; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    bool writePng(const std::string& path) const;
    bool writeJpeg(const std::string& path, int quality) const;

private:
    int m_width = 0;
    int m_height = 0;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_context = nullptr;
};

}  // namespace tv::demo
