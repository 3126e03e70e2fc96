/*
 * Creates a Cairo image surface with a drawing context on it, and hands out the result as a PNG or
 * as raw pixels.
 */
#include "tools/cairo/CairoPicture.h"

namespace tv::tools {

namespace {

cairo_format_t cairoFormat(CairoPicture::Format format) {
    // Both formats take 32 bits a pixel; RGB24 leaves the upper 8 unused.
    return format == CairoPicture::Format::kOpaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
}

}  // namespace

CairoPicture::CairoPicture(int width, int height, Format format)
    : m_width(width),
      m_height(height),
      m_surface(cairo_image_surface_create(cairoFormat(format), width, height)),
      m_context(cairo_create(m_surface)) {}

CairoPicture::~CairoPicture() {
    cairo_destroy(m_context);
    cairo_surface_destroy(m_surface);
}

bool CairoPicture::isValid() const {
    return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS &&
           cairo_status(m_context) == CAIRO_STATUS_SUCCESS;
}

bool CairoPicture::writePng(const std::string& path) const {
    cairo_surface_flush(m_surface);
    return cairo_surface_write_to_png(m_surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

const unsigned char* CairoPicture::pixels() const {
    // Completes pending drawing before memory is read directly.
    cairo_surface_flush(m_surface);
    return cairo_image_surface_get_data(m_surface);
}

int CairoPicture::stride() const { return cairo_image_surface_get_stride(m_surface); }

}  // namespace tv::tools
