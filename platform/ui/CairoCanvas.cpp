/*
 * Draws rectangles, textures and text onto a Cairo image surface. A drawing call checks its input,
 * sets the matrix through setTransform and paints under a SavedState, so the context comes back
 * unchanged; textures and text are also dropped early when they lie outside the clip. pushClip is
 * the exception: it leaves its save open until popClip, and m_clips mirrors the open saves. With
 * picture caching on, drawSubtree records the calls, works out which pixels they can touch and
 * hands both to m_pictures.
 */
#include "platform/ui/CairoCanvas.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine/Log.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextLayoutCache.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/Texture.h"

namespace tv {
namespace {

// Restores the Cairo state on every way out of a drawing call.
class SavedState {
public:
    explicit SavedState(cairo_t* cairo) : m_cairo(cairo) { cairo_save(m_cairo); }
    ~SavedState() { cairo_restore(m_cairo); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* m_cairo;
};

// Owns the one reference that creating a pattern returns. Cairo's context takes its own reference
// when the pattern becomes the source, so dropping this one is enough.
class PatternHolder {
public:
    explicit PatternHolder(cairo_pattern_t* pattern) : m_pattern(pattern) {}
    ~PatternHolder() { cairo_pattern_destroy(m_pattern); }
    PatternHolder(const PatternHolder&) = delete;
    PatternHolder& operator=(const PatternHolder&) = delete;
    cairo_pattern_t* get() const { return m_pattern; }

private:
    cairo_pattern_t* m_pattern;
};

cairo_matrix_t matrixOf(const AffineTransform& t) {
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, t.a, t.b, t.c, t.d, t.tx, t.ty);
    return matrix;
}

// Scale and shift without rotation. A negative yy turns a y-down space, such as texture rows, into
// the y-up space of the world.
cairo_matrix_t localMatrix(double xx, double yy, double x0, double y0) {
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, xx, 0, 0, yy, x0, y0);
    return matrix;
}

bool isUsable(const cairo_matrix_t& m) {
    const double values[] = {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
    for (double value : values) {
        if (!std::isfinite(value)) return false;
    }
    // The determinant is the area scale; near zero the matrix cannot be inverted. Scales of 0.001
    // by 0.001 give 1e-6 and pass, while 1e-7 by 1e-7 gives 1e-14 and is refused.
    return std::abs(m.xx * m.yy - m.yx * m.xy) > 1e-12;
}

double unit(uint8_t value) { return value / 255.0; }

float clampOpacity(float opacity) { return std::clamp(opacity, 0.0f, 1.0f); }

// Adding alpha / 2 rounds to nearest: value 64 at alpha 128 gives (16320 + 64) / 128 = 128. The
// cap holds a value larger than its alpha at 255. Alpha must not be zero, which straightColor
// ensures.
uint8_t unpremultiply(uint32_t value, uint32_t alpha) {
    return static_cast<uint8_t>(std::min<uint32_t>(255, (value * 255 + alpha / 2) / alpha));
}

Color4B straightColor(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {0, 0, 0, 0};
    return {unpremultiply((argb >> 16) & 0xff, alpha), unpremultiply((argb >> 8) & 0xff, alpha),
            unpremultiply(argb & 0xff, alpha), static_cast<uint8_t>(alpha)};
}

// The part of the texture to draw, in whole pixels of what the texture holds (the source is in
// its natural size, which a reduced texture holds fewer pixels of).
bool sourcePixels(const Texture& texture, const Rect& source, int& x, int& y, int& w, int& h) {
    if (texture.width() <= 0 || texture.height() <= 0) return false;
    const double toPixelsX = double(texture.pixelWidth()) / texture.width();
    const double toPixelsY = double(texture.pixelHeight()) / texture.height();
    // Edges are rounded, not widths, so parts that meet in natural size also meet in pixels. A
    // texture 200 wide held in 100 pixels has factor 0.5, and a source from 50 to 150 becomes 25
    // to 75. Clamping brings a source lying wholly outside down to zero width, which returns
    // false.
    const auto pixel = [](double natural, double factor, int limit) {
        return std::clamp(int(std::lround(natural * factor)), 0, limit);
    };
    const int left = pixel(source.minX(), toPixelsX, texture.pixelWidth());
    const int top = pixel(source.minY(), toPixelsY, texture.pixelHeight());
    const int right = pixel(source.maxX(), toPixelsX, texture.pixelWidth());
    const int bottom = pixel(source.maxY(), toPixelsY, texture.pixelHeight());
    x = left;
    y = top;
    w = right - left;
    h = bottom - top;
    return w > 0 && h > 0;
}

// Device pixels covered by one source pixel along its longer axis.
double pixelScale(cairo_t* cairo) {
    cairo_matrix_t m;
    cairo_get_matrix(cairo, &m);
    // The two lengths are those of the transformed unit x and y steps, so a rotation does not
    // change the result. Taking the longer keeps enough detail when a picture is squeezed along
    // one axis only.
    return std::max(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
}

// The smallest level of detail that is still at least as large as the picture is drawn.
int detailLevel(double scale, int width, int height) {
    int level = 0;
    // Scale 0.25 goes to 0.5 and then 1, giving level 2; scale 0.3 stops at level 1, as 1.2 would
    // mean enlarging. The small tolerance lets an exact half through despite rounding, and the
    // shifts stop the descent once both sides are down to one pixel.
    while (level < TextureSurfaces::kMaxLevel && scale * 2 <= 1.0 + 1e-6 &&
           ((width >> level) > 1 || (height >> level) > 1)) {
        scale *= 2;
        ++level;
    }
    return level;
}

// A span of a picture's pixels (start and length) in the pixels of one of its levels, `side`
// pixels long where the picture is `full`: at least one pixel, inside the level.
void levelSpan(int side, int full, int& start, int& length) {
    const double ratio = double(side) / full;
    // Capping the start at side - 1 leaves room for the one pixel that the end must add. With side
    // 25 and full 100, start 20 and length 1 give first 5 and a rounded end of 5, which is raised
    // to 6.
    const int first = std::clamp(int(std::lround(start * ratio)), 0, side - 1);
    const int end = std::clamp(int(std::lround((start + length) * ratio)), first + 1, side);
    start = first;
    length = end - first;
}

// Where drawText can leave ink for a text over `dest`: the laid-out block and the glyphs' ink,
// widened by the outline and the margin the drawing itself allows for.
Rect inkBox(const std::string& text, const TextStyle& style, const Rect& dest) {
    const std::shared_ptr<const TextLayout> layout = TextLayoutCache::get(text, style);
    const Vec2 origin = layout->originIn(dest.size);
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout->layout(), &ink, nullptr);
    const double margin = (style.outline ? std::max(0.0f, style.outlineSize) : 0) + 2;
    // Zero is included because ink may start to the right of the layout's origin, and the box has
    // to cover the laid-out block as well.
    const double left = std::min<double>(ink.x, 0) - margin;
    const double right =
        std::max<double>({double(ink.x) + ink.width, layout->size().width, style.area.width}) +
        margin;
    // Both are measured downwards from the layout's top: `down` is the upper edge and `up` the
    // lower. With maxY 100, origin.y 10, a height of 20 and no outline they are -2 and 22 if the
    // ink stays inside, so the world box runs from 68 to 92.
    const double down = std::min<double>(ink.y, 0) - margin;
    const double up = std::max<double>(double(ink.y) + ink.height, layout->size().height) + margin;
    // The layout runs y down from the top-left of `dest`.
    return Rect(float(dest.minX() + origin.x + left), float(dest.maxY() - origin.y - up),
                float(right - left), float(up - down));
}

}  // namespace

CairoCanvas::CairoCanvas(int width, int height) : m_width(width), m_height(height) {
    if (width <= 0 || height <= 0) {
        Log::warning("CairoCanvas: bad size %d x %d", width, height);
        return;
    }
    m_surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // Cairo reports failure through an error surface, not a null pointer, so the status has to be
    // asked for. On failure m_cairo stays null, which is what isValid tests.
    if (cairo_surface_status(m_surface.get()) != CAIRO_STATUS_SUCCESS) {
        Log::warning("CairoCanvas: cannot make a %d x %d surface", width, height);
        m_surface.reset();
        return;
    }
    m_cairo = cairo_create(m_surface.get());
}

CairoCanvas::~CairoCanvas() {
    if (m_cairo) cairo_destroy(m_cairo);
}

// The rectangle must be in the space of the current matrix, because cairo_clip_extents answers in
// it. The extents are a bounding box, so under a rotation a hidden rectangle may count as visible,
// but a visible one is not dropped. Touching edges count as outside.
bool CairoCanvas::isClippedOut(double x, double y, double width, double height) const {
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_clip_extents(m_cairo, &left, &top, &right, &bottom);
    return x >= right || y >= bottom || x + width <= left || y + height <= top;
}

bool CairoCanvas::setTransform(const AffineTransform& world, const cairo_matrix_t& local) {
    cairo_matrix_t flip;
    // Turns world y into rows from the top: with a height of 600, y 100 becomes 500.
    cairo_matrix_init(&flip, 1, 0, 0, -1, 0, m_height);
    const cairo_matrix_t worldMatrix = matrixOf(world);
    cairo_matrix_t inWorld;
    // cairo_matrix_multiply applies its first operand first, so points go through local, then
    // world, then the flip. Swapping operands would scale or flip the translation wrongly.
    cairo_matrix_multiply(&inWorld, &local, &worldMatrix);
    cairo_matrix_t total;
    cairo_matrix_multiply(&total, &inWorld, &flip);
    if (!isUsable(total)) return false;
    // Replaces the whole matrix, so a call does not depend on what an earlier one left behind.
    cairo_set_matrix(m_cairo, &total);
    return true;
}

void CairoCanvas::clear(Color4B color) {
    if (!isValid()) return;
    SavedState saved(m_cairo);
    cairo_reset_clip(m_cairo);
    // SOURCE overwrites pixels. Under Cairo's default operator a transparent colour would leave
    // the old picture standing.
    cairo_set_operator(m_cairo, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(m_cairo, unit(color.r), unit(color.g), unit(color.b), unit(color.a));
    cairo_paint(m_cairo);
}

void CairoCanvas::fillRect(const AffineTransform& world, const Rect& rect, Color4B color,
                           float opacity) {
    opacity = clampOpacity(opacity);
    if (!isValid() || opacity <= 0 || color.a == 0) return;
    if (rect.size.width <= 0 || rect.size.height <= 0) return;
    SavedState saved(m_cairo);
    if (!setTransform(world, localMatrix(1, 1, 0, 0))) return;
    cairo_rectangle(m_cairo, rect.minX(), rect.minY(), rect.size.width, rect.size.height);
    cairo_set_source_rgba(m_cairo, unit(color.r), unit(color.g), unit(color.b),
                          unit(color.a) * opacity);
    cairo_fill(m_cairo);
}

void CairoCanvas::drawTexture(const AffineTransform& world, const Texture& texture,
                              const Rect& source, const Rect& dest, Color3B tint, float opacity) {
    opacity = clampOpacity(opacity);
    if (!isValid() || opacity <= 0) return;
    if (dest.size.width <= 0 || dest.size.height <= 0) return;
    int x = 0, y = 0, w = 0, h = 0;
    if (!sourcePixels(texture, source, x, y, w, h)) return;
    SavedState saved(m_cairo);
    // Texture rows run down from the top; the destination's top is its maxY.
    if (!setTransform(world, localMatrix(dest.size.width / w, -dest.size.height / h, dest.minX(),
                                         dest.maxY()))) {
        return;
    }
    // Off-screen pictures are neither prepared nor drawn.
    if (isClippedOut(0, 0, w, h)) return;
    const bool whole = x == 0 && y == 0 && w == texture.pixelWidth() && h == texture.pixelHeight();
    // The matrix now maps source pixels to device pixels, so this gives the real drawing scale,
    // with world scaling included.
    const double scale = pixelScale(m_cairo);
    const int level = detailLevel(scale, w, h);
    cairo_surface_t* pixels = texture.surface(tint, level);
    if (!pixels) return;
    // The span changes to the level's own pixels, so the matrix must be set again for it to fill
    // `dest`. A 100-pixel picture drawn 50 wide takes level 1, where w becomes 50 and the scale
    // goes from 0.5 to 1.
    if (level > 0) {
        const Size size = texture.levelSize(level);
        levelSpan(int(size.width), texture.pixelWidth(), x, w);
        levelSpan(int(size.height), texture.pixelHeight(), y, h);
        setTransform(world, localMatrix(dest.size.width / w, -dest.size.height / h, dest.minX(),
                                        dest.maxY()));
    }
    // A part of a texture is cut out as a sub-surface so that neighbouring pixels stay out;
    // padded edges keep stretched pictures opaque to their borders.
    CairoSurface part(whole ? cairo_surface_reference(pixels)
                            : cairo_surface_create_for_rectangle(pixels, x, y, w, h));
    PatternHolder pattern(cairo_pattern_create_for_surface(part.get()));
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    // Levels leave at most a halving to bilinear sampling; a part shrunk further needs the
    // slower filter.
    const bool strongShrink = level == 0 && scale < 0.75 && !whole;
    cairo_pattern_set_filter(pattern.get(),
                             strongShrink ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
    cairo_set_source(m_cairo, pattern.get());
    // In this space w by h is exactly `dest`.
    cairo_rectangle(m_cairo, 0, 0, w, h);
    if (opacity >= 1) {
        cairo_fill(m_cairo);
        return;
    }
    // cairo_fill takes no opacity, so the rectangle becomes a clip and the source is painted
    // through it with alpha. The saved state removes the clip afterwards.
    cairo_clip(m_cairo);
    cairo_paint_with_alpha(m_cairo, opacity);
}

void CairoCanvas::drawText(const AffineTransform& world, const std::string& text,
                           const TextStyle& style, const Rect& dest, float opacity) {
    opacity = clampOpacity(opacity);
    if (!isValid() || opacity <= 0 || text.empty()) return;
    // Holding the shared pointer keeps the layout alive for the whole call, whatever happens to
    // the cache's own copy.
    const std::shared_ptr<const TextLayout> shared = TextLayoutCache::get(text, style);
    const TextLayout& layout = *shared;
    SavedState saved(m_cairo);
    // A y-down space with its origin at the top-left of `dest`, as Pango lays text out.
    if (!setTransform(world, localMatrix(1, -1, dest.minX(), dest.maxY()))) return;
    const Vec2 origin = layout.originIn(dest.size);
    const bool outlined = style.outline && style.outlineSize > 0;
    // Rows of a long list scrolled out of view cost no drawing.
    const double margin = (outlined ? style.outlineSize : 0) + 2;
    if (isClippedOut(origin.x - margin, origin.y - margin,
                     std::max(layout.size().width, style.area.width) + 2 * margin,
                     layout.size().height + 2 * margin)) {
        return;
    }
    if (!outlined) {
        cairo_set_source_rgba(m_cairo, unit(style.color.r), unit(style.color.g),
                              unit(style.color.b), opacity);
        // Pango draws from the current point, taken as the layout's top-left corner.
        cairo_move_to(m_cairo, origin.x, origin.y);
        pango_cairo_show_layout(m_cairo, layout.layout());
        return;
    }
    // The outline and the fill overlap, so they are composed first and faded together; the
    // group covers only the text's box.
    const double boxWidth = std::max(layout.size().width, style.area.width);
    cairo_rectangle(m_cairo, origin.x - margin, origin.y - margin, boxWidth + 2 * margin,
                    layout.size().height + 2 * margin);
    cairo_clip(m_cairo);
    cairo_push_group(m_cairo);
    cairo_move_to(m_cairo, origin.x, origin.y);
    pango_cairo_layout_path(m_cairo, layout.layout());
    cairo_set_line_join(m_cairo, CAIRO_LINE_JOIN_ROUND);
    // A stroke lies half inside and half outside the glyph edge, so the width is doubled: size 2
    // strokes 4 wide and leaves 2 visible outside once the fill covers the inner half.
    cairo_set_line_width(m_cairo, 2.0 * style.outlineSize);
    cairo_set_source_rgb(m_cairo, unit(style.outlineColor.r), unit(style.outlineColor.g),
                         unit(style.outlineColor.b));
    // Keeps the path for the fill that follows; a plain stroke would consume it.
    cairo_stroke_preserve(m_cairo);
    cairo_set_source_rgb(m_cairo, unit(style.color.r), unit(style.color.g), unit(style.color.b));
    cairo_fill(m_cairo);
    // The finished group becomes the source. Fading stroke and fill separately would let the
    // outline show through the letters.
    cairo_pop_group_to_source(m_cairo);
    cairo_paint_with_alpha(m_cairo, opacity);
}

Size CairoCanvas::measureText(const std::string& text, const TextStyle& style) {
    return TextMeasurer::measure(text, style);
}

// An invalid canvas or a degenerate transform counts as outside, since nothing would be drawn
// there.
bool CairoCanvas::isOutsideClip(const AffineTransform& world, const Rect& rect) {
    if (!isValid()) return true;
    SavedState saved(m_cairo);
    if (!setTransform(world, localMatrix(1, 1, 0, 0))) return true;
    return isClippedOut(rect.minX(), rect.minY(), rect.size.width, rect.size.height);
}

void CairoCanvas::pushClip(const AffineTransform& world, const Rect& rect) {
    if (!isValid()) return;
    // Not a SavedState, because this save must outlive the call. It and the m_clips entry are made
    // even for a degenerate clip, so that pushes and pops stay paired.
    cairo_save(m_cairo);
    m_clips.push_back({world, rect});
    const bool usable =
        rect.size.width > 0 && rect.size.height > 0 && setTransform(world, localMatrix(1, 1, 0, 0));
    if (usable) {
        cairo_rectangle(m_cairo, rect.minX(), rect.minY(), rect.size.width, rect.size.height);
    } else {
        // A degenerate clip shows nothing of what it holds.
        cairo_identity_matrix(m_cairo);
        cairo_rectangle(m_cairo, 0, 0, 0, 0);
    }
    // Intersects with the clip already in force, so a nested clip can only shrink the visible
    // area. Cairo keeps the result in device space, and resetting the matrix afterwards does not
    // move it.
    cairo_clip(m_cairo);
    cairo_identity_matrix(m_cairo);
}

void CairoCanvas::popClip() {
    if (!isValid()) return;
    // A restore without its save would put the Cairo context into an error state that stops later
    // drawing.
    if (m_clips.empty()) {
        Log::warning("CairoCanvas: popClip without a matching pushClip");
        return;
    }
    cairo_restore(m_cairo);
    m_clips.pop_back();
}

void CairoCanvas::setPictureCaching(bool enabled) {
    m_pictureCaching = enabled;
    if (!enabled) m_pictures.clear();
}

void CairoCanvas::drawSubtree(const Node& node, const std::function<void(Canvas&)>& draw) {
    if (!isValid() || !m_pictureCaching) {
        draw(*this);
        return;
    }
    // The callback draws into the recording, not the surface. The area has to be worked out before
    // the recording is moved away.
    CanvasRecording recording(*this);
    draw(recording);
    const PixelArea area = areaOf(recording);
    m_pictures.draw(&node, std::move(recording), m_clips, area, m_surface.get(), *this);
}

PixelArea CairoCanvas::areaOf(const CanvasRecording& recording) const {
    SavedState saved(m_cairo);
    // Under the identity matrix the clip extents come out in device pixels, the unit of PixelArea.
    cairo_identity_matrix(m_cairo);
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_clip_extents(m_cairo, &left, &top, &right, &bottom);
    const Rect drawn = recording.bounds(&inkBox);
    // Converting an infinity or NaN to int is undefined, so such bounds give a default area.
    if (!std::isfinite(drawn.minX()) || !std::isfinite(drawn.maxX()) ||
        !std::isfinite(drawn.minY()) || !std::isfinite(drawn.maxY())) {
        return {};
    }
    // World space is y up from the bottom; a pixel of margin covers the antialiased edges.
    left = std::max(left, double(drawn.minX()) - 1);
    right = std::min(right, double(drawn.maxX()) + 1);
    // With a height of 600, drawn y from 100 to 150 covers rows 450 to 500, and the margin makes
    // that 449 to 501. The world's maxY gives the top row because of the flip.
    top = std::max(top, m_height - double(drawn.maxY()) - 1);
    bottom = std::min(bottom, m_height - double(drawn.minY()) + 1);
    PixelArea area;
    area.left = std::clamp(int(std::floor(left)), 0, m_width);
    area.top = std::clamp(int(std::floor(top)), 0, m_height);
    // Floor and ceil round outwards to whole pixels. Clamping the right edge to at least area.left
    // makes bounds outside the clip come out as width 0, not negative.
    area.width = std::clamp(int(std::ceil(right)), area.left, m_width) - area.left;
    area.height = std::clamp(int(std::ceil(bottom)), area.top, m_height) - area.top;
    return area;
}

std::vector<uint8_t> CairoCanvas::readRgba() const {
    std::vector<uint8_t> rgba;
    if (!isValid()) return rgba;
    // Widening before the multiplication keeps a large canvas from overflowing int.
    rgba.resize(size_t(m_width) * size_t(m_height) * 4);
    const uint8_t* data = argbData();
    for (int row = 0; row < m_height; ++row) {
        // Rows are stepped by the stride in bytes, which Cairo chooses and which may exceed width
        // * 4; the output rows are packed tightly.
        const auto* in = reinterpret_cast<const uint32_t*>(data + size_t(row) * size_t(stride()));
        uint8_t* out = &rgba[size_t(row) * size_t(m_width) * 4];
        for (int x = 0; x < m_width; ++x, out += 4) {
            const Color4B color = straightColor(in[x]);
            out[0] = color.r;
            out[1] = color.g;
            out[2] = color.b;
            out[3] = color.a;
        }
    }
    return rgba;
}

Color4B CairoCanvas::pixel(int x, int row) const {
    if (!isValid() || x < 0 || row < 0 || x >= m_width || row >= m_height) return {0, 0, 0, 0};
    const auto* line =
        reinterpret_cast<const uint32_t*>(argbData() + size_t(row) * size_t(stride()));
    return straightColor(line[x]);
}

const uint8_t* CairoCanvas::argbData() const {
    if (!isValid()) return nullptr;
    // Flushing makes Cairo finish pending drawing before the memory is read directly. The pointer
    // belongs to the surface and is valid only as long as the canvas lives.
    cairo_surface_flush(m_surface.get());
    return cairo_image_surface_get_data(m_surface.get());
}

int CairoCanvas::stride() const {
    return isValid() ? cairo_image_surface_get_stride(m_surface.get()) : 0;
}

}  // namespace tv
