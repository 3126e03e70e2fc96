#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Geometry.h"
#include "platform/engine/Ref.h"
#include "platform/ui/TextureSurfaces.h"

namespace tv {

class Image;

// A picture ready to draw: straight RGBA pixels, rows from the top. The renderer keeps its
// premultiplied (and tinted) forms beside it, rebuilt only when the pixels change.
class Texture : public Ref {
public:
    // Autoreleased; null (with a warning) for an empty image or a bad size.
    static Texture* create(const Image& image);
    static Texture* createWithRgba(int width, int height, const uint8_t* rgba);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Size size() const { return {float(m_width), float(m_height)}; }
    const std::vector<uint8_t>& rgba() const { return m_rgba; }
    // The file the texture came from ("" for pictures made in memory).
    const std::string& path() const { return m_path; }
    void setPath(const std::string& path) { m_path = path; }

    // New contents for everyone who holds the texture; false (and no change) when unusable.
    bool replace(const Image& image);
    bool replaceRgba(int width, int height, const uint8_t* rgba);

    // For the renderer: the pixels premultiplied with every colour multiplied by `tint`, at a
    // level of detail (0 full size, each level halving both sides).
    cairo_surface_t* surface(Color3B tint, int level = 0) const;
    Size levelSize(int level) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_rgba;
    std::string m_path;
    mutable TextureSurfaces m_surfaces;
};

}  // namespace tv
