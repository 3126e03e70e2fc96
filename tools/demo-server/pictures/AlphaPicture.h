#pragma once

#include <cairo.h>

#include <string>

namespace tv::demo {

// A picture with a transparent background, for cut-out garments and model parts that are
// placed over other pictures; owns its surface and context.
class AlphaPicture {
public:
    AlphaPicture(int width, int height);
    ~AlphaPicture();
    AlphaPicture(const AlphaPicture&) = delete;
    AlphaPicture& operator=(const AlphaPicture&) = delete;

    bool isValid() const;
    cairo_t* context() const { return m_context; }
    bool writePng(const std::string& path) const;

private:
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_context = nullptr;
};

}  // namespace tv::demo
