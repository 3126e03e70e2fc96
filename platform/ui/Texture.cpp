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

bool Texture::replace(const Image& image) {
    if (image.isEmpty()) return false;
    if (image.format() == PixelFormat::Rgba) {
        return replaceRgba(image.width(), image.height(), image.data());
    }
    const std::vector<uint8_t> rgba = image.toRgba();
    return replaceRgba(image.width(), image.height(), rgba.data());
}

bool Texture::replaceRgba(int width, int height, const uint8_t* rgba) {
    if (!rgba || width <= 0 || height <= 0 ||
        !ImageLimits::accepts(uint64_t(width), uint64_t(height))) {
        Log::warning("Texture: refused a %d x %d picture", width, height);
        return false;
    }
    m_width = width;
    m_height = height;
    m_rgba.assign(rgba, rgba + size_t(width) * size_t(height) * 4);
    m_surfaces.clear();
    return true;
}

cairo_surface_t* Texture::surface(Color3B tint, int level) const {
    return m_surfaces.get(m_rgba, m_width, m_height, tint, level);
}

Size Texture::levelSize(int level) const {
    return {float(TextureSurfaces::levelSide(m_width, level)),
            float(TextureSurfaces::levelSide(m_height, level))};
}

}  // namespace tv
