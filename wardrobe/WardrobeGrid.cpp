/*
 * Lays garment cells out in a scroll view, loads their pictures through the owner view and reports
 * when the user reaches the bottom. Each add() continues after the cells already there, then
 * resizes the content. The ready flag is lowered while children or content size change, so scroll
 * events raised by those changes do not ask for another page. Without a scroll view, adding does
 * nothing and the count is 0.
 */
#include "wardrobe/WardrobeGrid.h"

#include <utility>

#include "app/ViewBase.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextureCache.h"
#include "protocol/YiGuiImg.h"

void WardrobeGrid::bind(tv::ScrollView* grid, ViewBase* owner, std::function<void()> onBottom) {
    m_grid = grid;
    m_owner = owner;
    if (!m_grid) return;
    m_grid->setDirection(tv::ScrollDirection::Vertical);
    // The listener captures this grid object, so the object must stay at its address while the
    // scroll view can still send events.
    m_grid->addEventListener(
        [this, onBottom = std::move(onBottom)](tv::ScrollView*, tv::ScrollEventType type) {
            if (type != tv::ScrollEventType::ScrollToBottom || !m_isReady) return;
            if (onBottom) onBottom();
        });
}

size_t WardrobeGrid::cellCount() const { return m_grid ? m_grid->getChildrenCount() : 0; }

void WardrobeGrid::removeAllLoadingImages() {
    if (m_owner) {
        for (const auto& cell : m_cells) m_owner->removeLoadImage(cell.get());
    }
    m_cells.clear();
}

void WardrobeGrid::clear() {
    // Pending loads are cancelled while m_cells still holds the cells. Both the list and the
    // children must be gone before removeUnused, or their textures still count as used.
    removeAllLoadingImages();
    if (!m_grid) return;
    m_isReady = false;
    m_grid->removeAllChildren();
    m_grid->setInnerContainerSize(m_grid->contentSize());
    m_isReady = true;
    tv::TextureCache::getInstance()->removeUnused();
}

void WardrobeGrid::add(const std::vector<YiGuiImg*>& garments, const CellMaker& make) {
    if (!m_grid || !make) return;
    m_isReady = false;
    const size_t first = cellCount();
    for (size_t k = 0; k < garments.size(); ++k) {
        const YiGuiImg* garment = garments[k];
        if (!garment) continue;
        tv::ImageView* cell = make(*garment);
        if (!cell) continue;
        // Keeps the fixed cell size when the picture, whatever its own size, is loaded later.
        cell->setAdaptSizeToContent(false);
        cell->setContentSize(tv::Size(kCellWidth, kCellHeight));
        m_cells.emplace_back(cell);
        place(cell, first + k);
        m_grid->addChild(cell);
        if (m_owner) m_owner->loadImage(cell, garment->imageUrl);
    }
    fitContent();
    m_isReady = true;
}

// With 7 cells, rows is 2, giving 3 * 204 + 40 + 2 * 20 = 692. With 6 cells the result is the
// same, which leaves a spare row below the two full ones.
float WardrobeGrid::contentHeight(size_t cells) {
    const float rows = static_cast<float>(cells / kColumns);
    return (rows + 1) * kCellHeight + kContentPadding + rows * kRowGap;
}

// Index 4 is row 1, column 1, so its left margin is 170 + 10 = 180 and its top margin 224 + 20 =
// 244.
void WardrobeGrid::place(tv::Widget* cell, size_t index) const {
    const float row = static_cast<float>(index / kColumns);
    const float column = static_cast<float>(index % kColumns);
    tv::RelativeLayoutParameter where(tv::RelativeAlign::ParentTopLeft);
    where.setMargin(
        tv::Margin(column * kColumnStep + kLeftMargin, row * kRowStep + kTopMargin, 0, 0));
    cell->setLayoutParameter(where);
}

void WardrobeGrid::fitContent() {
    const tv::Size own = m_grid->contentSize();
    const float height = contentHeight(cellCount());
    // The content is never smaller than the view itself, even with few cells.
    m_grid->setInnerContainerSize(height > own.height ? tv::Size(own.width, height) : own);
}
