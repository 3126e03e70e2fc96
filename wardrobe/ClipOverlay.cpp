/*
 * Mirrors the mask in a texture that may be smaller than the mask. create fixes which mask column
 * and row each texture pixel shows, and refresh resamples the pixels inside the changed rectangle
 * and sends the copy to the texture. The view keeps the mask's size, so touch positions converted
 * through it come out in mask pixels.
 */
#include "wardrobe/ClipOverlay.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Texture.h"
#include "platform/ui/TextureCache.h"
#include "wardrobe/ClipMask.h"

namespace {

// Picks the source index at the middle of each shown pixel. With 2048 shown as 1024, index 0 takes
// 1 and index 1 takes 3; with equal sizes every index takes itself.
std::vector<int> sourceIndices(int shown, int source) {
    std::vector<int> indices(static_cast<size_t>(shown));
    for (int i = 0; i < shown; ++i) {
        indices[static_cast<size_t>(i)] =
            static_cast<int>((static_cast<int64_t>(i) * source + source / 2) / shown);
        indices[static_cast<size_t>(i)] = std::min(indices[static_cast<size_t>(i)], source - 1);
    }
    return indices;
}

// The first shown index whose source index is at least `source`.
int firstShownAt(const std::vector<int>& indices, int source) {
    // The binary search needs ascending indices, which sourceIndices gives.
    return static_cast<int>(std::lower_bound(indices.begin(), indices.end(), source) -
                            indices.begin());
}

}  // namespace

ClipOverlay::~ClipOverlay() { release(); }

tv::ImageView* ClipOverlay::create(int width, int height) {
    release();
    if (width <= 0 || height <= 0) return nullptr;
    m_width = width;
    m_height = height;
    const int longest = std::max(width, height);
    // A 2048 x 1024 mask gives 0.5 and so 1024 x 512 pixels; smaller masks are never enlarged.
    const double shrink = longest > kMaxSide ? static_cast<double>(kMaxSide) / longest : 1.0;
    // A very thin mask would round to 0: 4096 x 2 shrinks by 0.25 to a height of 0.5, which is
    // raised to 1.
    m_pixelWidth = std::max(1, static_cast<int>(width * shrink));
    m_pixelHeight = std::max(1, static_cast<int>(height * shrink));
    m_sourceColumns = sourceIndices(m_pixelWidth, width);
    m_sourceRows = sourceIndices(m_pixelHeight, height);
    m_pixels.assign(static_cast<size_t>(m_pixelWidth) * m_pixelHeight, 0);

    tv::Image image;
    if (!image.initRgba(m_pixelWidth, m_pixelHeight)) return nullptr;
    // The object's address keeps the keys of two living overlays apart.
    m_key = "clip-overlay:" + std::to_string(reinterpret_cast<uintptr_t>(this));
    // The texture is its own size, drawn stretched over the mask's: nothing is ever decoded
    // again for it.
    m_texture = tv::TextureCache::getInstance()->add(m_key, image);
    if (!m_texture) return nullptr;
    m_view = tv::ImageView::create();
    // The content size must stay as set below and not follow the smaller texture, because ClipView
    // measures touches with it.
    m_view->setAdaptSizeToContent(false);
    m_view->loadTexture(m_key);
    m_view->setContentSize(tv::Size(static_cast<float>(width), static_cast<float>(height)));
    // Only the cache's copy goes; the view keeps the texture.
    tv::TextureCache::getInstance()->removeKey(m_key);
    return m_view.get();
}

void ClipOverlay::release() {
    m_view.reset();
    m_texture.reset();
    std::vector<uint32_t>().swap(m_pixels);
    m_sourceColumns.clear();
    m_sourceRows.clear();
    m_width = m_height = m_pixelWidth = m_pixelHeight = 0;
}

void ClipOverlay::refresh(const ClipMask& mask, const MaskRect& changed) {
    if (!m_texture || changed.isEmpty()) return;
    // The index tables were built for one mask size; with another they could point outside its
    // rows.
    if (mask.width() != m_width || mask.height() != m_height) return;
    const int firstColumn = firstShownAt(m_sourceColumns, std::max(changed.left, 0));
    // The end is the first shown column past the change. If the columns show 1, 3, 5, 7, 9, 11 and
    // 4 to 10 changed, shown columns 2 to 4 are copied. A change lying between two shown columns
    // gives an empty range.
    const int endColumn = firstShownAt(m_sourceColumns, std::min(changed.right, m_width - 1) + 1);
    const int firstRow = firstShownAt(m_sourceRows, std::max(changed.top, 0));
    const int endRow = firstShownAt(m_sourceRows, std::min(changed.bottom, m_height - 1) + 1);
    for (int y = firstRow; y < endRow; ++y) {
        const uint32_t* source = mask.row(m_sourceRows[static_cast<size_t>(y)]);
        uint32_t* target = m_pixels.data() + static_cast<size_t>(y) * m_pixelWidth;
        for (int x = firstColumn; x < endColumn; ++x) {
            target[x] = source[m_sourceColumns[static_cast<size_t>(x)]];
        }
    }
    // The texture gets a buffer of its own holding the full image, while m_pixels stays here for
    // the next partial update.
    auto pixels = std::make_shared<std::vector<uint8_t>>(m_pixels.size() * 4);
    std::memcpy(pixels->data(), m_pixels.data(), pixels->size());
    m_texture->replacePixels(m_pixelWidth, m_pixelHeight, m_pixelWidth, m_pixelHeight,
                             std::move(pixels));
}
