#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Canvas.h"
#include "platform/ui/CairoSurface.h"
#include "platform/ui/SubtreePictures.h"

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
    int clipDepth() const { return int(m_clips.size()); }
    void drawSubtree(const Node& node, const std::function<void(Canvas&)>& draw) override;

    // Off by default: a canvas drawn once gains nothing from pictures of its subtrees. A canvas
    // drawn frame after frame turns them on and calls endFrame() after each frame.
    void setPictureCaching(bool enabled);
    void endFrame() { m_pictures.endFrame(); }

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
    // The pixels the recorded calls can change: their bounds (or the clip's, for text) within
    // the clip and the surface.
    PixelArea areaOf(const CanvasRecording& recording) const;

    int m_width = 0;
    int m_height = 0;
    CairoSurface m_surface;
    cairo_t* m_cairo = nullptr;
    std::vector<ClipStep> m_clips;
    bool m_pictureCaching = false;
    SubtreePictures m_pictures;
};

}  // namespace tv
