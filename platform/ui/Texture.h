#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Geometry.h"
#include "platform/engine/Ref.h"
#include "platform/ui/TextureSurfaces.h"

namespace tv {

class Image;

// Straight RGBA pixels, rows from the top, shared between a texture and the decoded-picture
// store and never changed once made.
using PixelBuffer = std::shared_ptr<const std::vector<uint8_t>>;

// A picture ready to draw. Its size (width(), height()) is the picture's natural size, which
// layout and fitting use; its pixels may be fewer (pixelWidth(), pixelHeight()) when the
// picture was reduced while decoding, and are then drawn stretched over the natural size. The
// renderer keeps its premultiplied (and tinted) forms beside it, rebuilt only when the pixels
// change.
class Texture : public Ref {
public:
    // Autoreleased; null (with a warning) for an empty image or a bad size.
    static Texture* create(const Image& image);
    static Texture* createWithRgba(int width, int height, const uint8_t* rgba);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Size size() const { return {float(m_width), float(m_height)}; }
    int pixelWidth() const { return m_pixelWidth; }
    int pixelHeight() const { return m_pixelHeight; }
    bool isReduced() const { return m_pixelWidth != m_width || m_pixelHeight != m_height; }
    const std::vector<uint8_t>& rgba() const { return *m_rgba; }
    const PixelBuffer& pixels() const { return m_rgba; }
    size_t byteSize() const { return m_rgba->size(); }
    // The file the texture came from ("" for pictures made in memory).
    const std::string& path() const { return m_path; }
    void setPath(const std::string& path) { m_path = path; }

    // New contents for everyone who holds the texture; false (and no change) when unusable.
    bool replace(const Image& image);
    bool replaceRgba(int width, int height, const uint8_t* rgba);
    // Pixels of `pixelWidth` x `pixelHeight` shown at a natural size of `width` x `height`.
    bool replacePixels(int width, int height, int pixelWidth, int pixelHeight, PixelBuffer pixels);

    // For the renderer: the pixels premultiplied with every colour multiplied by `tint`, at a
    // level of detail (0 all pixels, each level halving both sides).
    cairo_surface_t* surface(Color3B tint, int level = 0) const;
    // Pixel size of a level.
    Size levelSize(int level) const;

    // The RGBA pixels of an image, in a buffer of their own; the second form takes them out of
    // an image that is no longer needed, without a copy when it holds RGBA already.
    static PixelBuffer rgbaOf(const Image& image);
    static PixelBuffer rgbaOf(Image&& image);

private:
    int m_width = 0;
    int m_height = 0;
    int m_pixelWidth = 0;
    int m_pixelHeight = 0;
    PixelBuffer m_rgba = std::make_shared<const std::vector<uint8_t>>();
    std::string m_path;
    mutable TextureSurfaces m_surfaces;
};

}  // namespace tv
