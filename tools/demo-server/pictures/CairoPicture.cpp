/*
 * Pairs a Cairo RGB24 surface with its drawing context and saves the result as a PNG through Cairo
 * or as a JPEG through JpegWriter.
 */
#include "tools/demo-server/pictures/CairoPicture.h"

#include "tools/demo-server/pictures/JpegWriter.h"

namespace tv::demo {

CairoPicture::CairoPicture(int width, int height)
    : m_width(width),
      m_height(height),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)) {
    m_context = cairo_create(m_surface);
}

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

bool CairoPicture::writeJpeg(const std::string& path, int quality) const {
    // JpegWriter gets the raw pixels, so pending drawing must reach memory first. The stride goes
    // along because the bytes in a row are Cairo's choice.
    cairo_surface_flush(m_surface);
    return JpegWriter::write(path, cairo_image_surface_get_data(m_surface), m_width, m_height,
                             cairo_image_surface_get_stride(m_surface), quality);
}

}  // namespace tv::demo
