/*
 * Holds a picture's pixels together with its natural size. The creators and replace functions all
 * end in replacePixels(), the one place that checks and stores new contents, so a refused picture
 * leaves the texture as it was. Drawing surfaces are derived from the pixels through m_surfaces.
 */
#include "platform/ui/Texture.h"

#include <utility>

#include "platform/engine/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageLimits.h"

namespace tv {

Texture* Texture::create(const Image& image) {
    if (image.isEmpty()) {
        Log::warning("Texture: no picture to make a texture of");
        return nullptr;
    }
    auto* texture = createAutoreleased<Texture>();
    return texture->replace(image) ? texture : nullptr;
}

Texture* Texture::createWithRgba(int width, int height, const uint8_t* rgba) {
    auto* texture = createAutoreleased<Texture>();
    return texture->replaceRgba(width, height, rgba) ? texture : nullptr;
}

PixelBuffer Texture::rgbaOf(const Image& image) {
    if (image.format() == PixelFormat::Rgba)
        return std::make_shared<const std::vector<uint8_t>>(image.pixels());
    // Other formats are converted; in both cases the image keeps its own pixels.
    return std::make_shared<const std::vector<uint8_t>>(image.toRgba());
}

PixelBuffer Texture::rgbaOf(Image&& image) {
    return std::make_shared<const std::vector<uint8_t>>(image.takeRgba());
}

bool Texture::replace(const Image& image) {
    if (image.isEmpty()) return false;
    return replacePixels(image.sourceWidth(), image.sourceHeight(), image.width(), image.height(),
                         rgbaOf(image));
}

bool Texture::replaceRgba(int width, int height, const uint8_t* rgba) {
    // The size is checked before any byte is read: the caller must supply width x height x 4
    // bytes, so 24 for a 2 x 3 picture.
    if (!rgba || width <= 0 || height <= 0 ||
        !ImageLimits::accepts(uint64_t(width), uint64_t(height))) {
        Log::warning("Texture: refused a %d x %d picture", width, height);
        return false;
    }
    return replacePixels(width, height, width, height,
                         std::make_shared<const std::vector<uint8_t>>(
                             rgba, rgba + size_t(width) * size_t(height) * 4));
}

bool Texture::replacePixels(int width, int height, int pixelWidth, int pixelHeight,
                            PixelBuffer pixels) {
    // The null check comes first because the last test reads the buffer. Pixels may be fewer than
    // the natural size but not more: 400 x 300 shown from 200 x 150 pixels needs exactly 120000
    // bytes.
    const bool sane = pixels && width > 0 && height > 0 && pixelWidth > 0 && pixelHeight > 0 &&
                      pixelWidth <= width && pixelHeight <= height &&
                      ImageLimits::accepts(uint64_t(pixelWidth), uint64_t(pixelHeight)) &&
                      pixels->size() == size_t(pixelWidth) * size_t(pixelHeight) * 4;
    if (!sane) {
        Log::warning("Texture: refused a %d x %d picture", pixelWidth, pixelHeight);
        return false;
    }
    m_width = width;
    m_height = height;
    m_pixelWidth = pixelWidth;
    m_pixelHeight = pixelHeight;
    m_rgba = std::move(pixels);
    // Surfaces made from the old pixels would otherwise still be drawn.
    m_surfaces.clear();
    return true;
}

cairo_surface_t* Texture::surface(Color3B tint, int level) const {
    return m_surfaces.get(*m_rgba, m_pixelWidth, m_pixelHeight, tint, level);
}

// Counted from the stored pixels, not the natural size, so level 0 of a reduced picture is already
// smaller than size().
Size Texture::levelSize(int level) const {
    return {float(TextureSurfaces::levelSide(m_pixelWidth, level)),
            float(TextureSurfaces::levelSide(m_pixelHeight, level))};
}

}  // namespace tv
