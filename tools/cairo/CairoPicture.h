#pragma once

#include <cairo.h>

#include <string>

namespace tv::tools {

// A picture being drawn with Cairo; owns its surface and context, both freed with the holder.
class CairoPicture {
public:
    enum class Format { kOpaque, kWithAlpha };

    CairoPicture(int width, int height, Format format);
    ~CairoPicture();
    CairoPicture(const CairoPicture&) = delete;
    CairoPicture& operator=(const CairoPicture&) = delete;

    // False when the surface could not be made (out of memory or a bad size).
    bool isValid() const;
    cairo_t* context() const { return m_context; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    bool writePng(const std::string& path) const;
    // What is drawn so far: one native-endian 32-bit word a pixel, stride() bytes a row.
    const unsigned char* pixels() const;
    int stride() const;

private:
    int m_width = 0;
    int m_height = 0;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_context = nullptr;
};

}  // namespace tv::tools
