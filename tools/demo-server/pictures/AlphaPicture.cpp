/*
 * Pairs a Cairo ARGB32 surface with its drawing context and saves the result as a PNG.
 */
#include "tools/demo-server/pictures/AlphaPicture.h"

namespace tv::demo {

AlphaPicture::AlphaPicture(int width, int height)
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
    m_context = cairo_create(m_surface);
}

AlphaPicture::~AlphaPicture() {
    cairo_destroy(m_context);
    cairo_surface_destroy(m_surface);
}

bool AlphaPicture::isValid() const {
    // A failed Cairo create call returns an object in an error state, not null, so the constructor
    // goes on and failure shows here.
    return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS &&
           cairo_status(m_context) == CAIRO_STATUS_SUCCESS;
}

bool AlphaPicture::writePng(const std::string& path) const {
    cairo_surface_flush(m_surface);
    return cairo_surface_write_to_png(m_surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace tv::demo
