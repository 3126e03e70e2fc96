/*
 * Holds one named picture and draws it in one of three ways: a plain textured rectangle, a
 * nine-slice grid, or a grey fill when the name gave no texture. Loading sets the name and texture
 * that drawing later reads, and resets the source rectangle, so a source rectangle must be set
 * after loading. The nine-slice switch and cap insets survive a reload.
 */
#include "platform/ui/WidgetPicture.h"

#include <algorithm>

#include "platform/engine/Canvas.h"
#include "platform/ui/Texture.h"
#include "platform/ui/TextureCache.h"

namespace tv {

bool WidgetPicture::load(const std::string& name, const Size& shownAt) {
    m_name = name;
    m_textureRect = Rect();
    m_texture.reset();
    // Clearing counts as success, although isLoaded() is false afterwards.
    if (name.empty()) return true;
    // The cache reports a picture it cannot find or decode.
    m_texture.reset(TextureCache::getInstance()->load(name, shownAt));
    return isLoaded();
}

void WidgetPicture::clear() { load(""); }

Rect WidgetPicture::sourceRect() const {
    if (!m_texture) return {};
    // Both sides must be positive; a rectangle with one zero side also selects the whole texture.
    if (m_textureRect.size.width > 0 && m_textureRect.size.height > 0) return m_textureRect;
    return Rect(0, 0, static_cast<float>(m_texture->width()),
                static_cast<float>(m_texture->height()));
}

Size WidgetPicture::naturalSize() const { return sourceRect().size; }

void WidgetPicture::draw(Canvas& canvas, const AffineTransform& world, const Rect& dest,
                         Color3B tint, float opacity) const {
    if (m_name.empty() || dest.size.width <= 0 || dest.size.height <= 0) return;
    // The name is known to be non-empty here, so this is the missing picture; its fill takes the
    // opacity but not the tint.
    if (!m_texture) {
        canvas.fillRect(world, dest, kPlaceholderColor, opacity);
        return;
    }
    if (m_scale9) {
        drawNineSlice(canvas, world, dest, tint, opacity);
        return;
    }
    canvas.drawTexture(world, *m_texture, sourceRect(), dest, tint, opacity);
}

void WidgetPicture::drawNineSlice(Canvas& canvas, const AffineTransform& world, const Rect& dest,
                                  Color3B tint, float opacity) const {
    const Rect source = sourceRect();
    Rect insets = m_capInsets;
    // A source 30 wide without insets gets columns 0, 10, 20, 30.
    if (insets.size.width <= 0 || insets.size.height <= 0) {
        insets = Rect(source.size.width / 3, source.size.height / 3, source.size.width / 3,
                      source.size.height / 3);
    }
    // Source bands: left/centre/right columns and top/middle/bottom rows (y down).
    const float columns[4] = {0, insets.minX(), insets.maxX(), source.size.width};
    const float rows[4] = {0, insets.minY(), insets.maxY(), source.size.height};
    // Fixed borders shrink together when the destination is smaller than both of them.
    const float left = columns[1], right = columns[3] - columns[2];
    const float top = rows[1], bottom = rows[3] - rows[2];
    // With borders of 10 and 10 and a destination 15 wide the factor is 0.75, so each border
    // becomes 7.5 and the centre 0. The tiny floor avoids dividing by zero when there are no
    // borders.
    const float shrinkX = std::min(1.0f, dest.size.width / std::max(left + right, 1e-6f));
    const float shrinkY = std::min(1.0f, dest.size.height / std::max(top + bottom, 1e-6f));
    const float destColumns[4] = {dest.minX(), dest.minX() + left * shrinkX,
                                  dest.maxX() - right * shrinkX, dest.maxX()};
    // Destination rows run y up, so the source's top band lands at the top.
    const float destRows[4] = {dest.maxY(), dest.maxY() - top * shrinkY,
                               dest.minY() + bottom * shrinkY, dest.minY()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect from(source.minX() + columns[column], source.minY() + rows[row],
                            columns[column + 1] - columns[column], rows[row + 1] - rows[row]);
            // Row edges descend, so the next edge is the cell's lower y and the height is this
            // edge minus the next.
            const Rect to(destColumns[column], destRows[row + 1],
                          destColumns[column + 1] - destColumns[column],
                          destRows[row] - destRows[row + 1]);
            // Insets touching an edge, or a centre squeezed to nothing, leave empty cells that
            // have nothing to draw.
            if (from.size.width <= 0 || from.size.height <= 0) continue;
            if (to.size.width <= 0 || to.size.height <= 0) continue;
            canvas.drawTexture(world, *m_texture, from, to, tint, opacity);
        }
    }
}

}  // namespace tv
