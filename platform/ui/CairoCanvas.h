#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Canvas.h"
#include "platform/ui/CairoSurface.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_matrix cairo_matrix_t;

namespace tv {

// The software renderer: a Canvas on a Cairo image surface of a fixed pixel size. The target's
// origin is its bottom-left corner with y up, like the world; Cairo's y-down space is reached by
// one flip applied under every transform. Pixels are premultiplied inside and straight RGBA out.
class CairoCanvas : public Canvas {
public:
    CairoCanvas(int width, int height);
    ~CairoCanvas() override;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    // False when the surface could not be made (bad size); every call then does nothing.
    bool isValid() const { return m_cairo != nullptr; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Sets every pixel, ignoring clips.
    void clear(Color4B color = {0, 0, 0, 0});

    void fillRect(const AffineTransform& world, const Rect& rect, Color4B color,
                  float opacity) override;
    void drawTexture(const AffineTransform& world, const Texture& texture, const Rect& source,
                     const Rect& dest, Color3B tint, float opacity) override;
    void drawText(const AffineTransform& world, const std::string& text, const TextStyle& style,
                  const Rect& dest, float opacity) override;
    Size measureText(const std::string& text, const TextStyle& style) override;
    bool isOutsideClip(const AffineTransform& world, const Rect& rect) override;
    void pushClip(const AffineTransform& world, const Rect& rect) override;
    void popClip() override;
    int clipDepth() const { return m_clipDepth; }

    // Straight RGBA, rows from the top (the PNG order).
    std::vector<uint8_t> readRgba() const;
    // One pixel, straight RGBA; `row` counts from the top. Transparent black outside.
    Color4B pixel(int x, int row) const;
    // Premultiplied native-endian ARGB32 rows (what a window can show as is).
    const uint8_t* argbData() const;
    int stride() const;

private:
    // Sets world-then-flip after `local`; false (nothing set) for a degenerate transform, which
    // would put Cairo into a lasting error state.
    bool setTransform(const AffineTransform& world, const cairo_matrix_t& local);
    // Whether a rectangle in the current user space lies wholly outside the clip.
    bool isClippedOut(double x, double y, double width, double height) const;

    int m_width = 0;
    int m_height = 0;
    CairoSurface m_surface;
    cairo_t* m_cairo = nullptr;
    int m_clipDepth = 0;
};

}  // namespace tv
