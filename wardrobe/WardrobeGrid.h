#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/RefPtr.h"
#include "platform/ui/ImageView.h"

namespace tv {
class ScrollView;
}  // namespace tv

class ViewBase;
class YiGuiImg;

// The garment grid of a wardrobe screen: three columns of 160 x 204 cells placed from the top
// left of a scroll view, a page of garments added at a time, and the next page asked for when
// the user scrolls to the bottom. While cells are added or the grid is cleared it is not ready,
// and scrolling to the bottom then asks for nothing.
class WardrobeGrid {
public:
    static constexpr int kColumns = 3;
    static constexpr float kCellWidth = 160;
    static constexpr float kCellHeight = 204;
    static constexpr float kColumnStep = 170;
    static constexpr float kRowStep = 224;
    static constexpr float kLeftMargin = 10;
    static constexpr float kTopMargin = 20;
    // Above and below the rows, together.
    static constexpr float kContentPadding = 40;
    static constexpr float kRowGap = kRowStep - kCellHeight;

    // Builds the cell of one garment (its picture is asked for by the grid).
    using CellMaker = std::function<tv::ImageView*(const YiGuiImg& garment)>;

    // Cells' pictures are loaded through `owner`; `onBottom` runs when a ready grid is scrolled
    // to its bottom.
    void bind(tv::ScrollView* grid, ViewBase* owner, std::function<void()> onBottom);
    tv::ScrollView* scrollView() const { return m_grid; }
    bool isReady() const { return m_isReady; }

    // Cancels the cells' pending pictures and forgets them.
    void removeAllLoadingImages();
    // Takes every cell out, shrinks the content to the grid and drops textures no node shows.
    void clear();
    void add(const std::vector<YiGuiImg*>& garments, const CellMaker& make);

    size_t cellCount() const;
    const std::vector<tv::RefPtr<tv::ImageView>>& cells() const { return m_cells; }

    // The content height for `cells` cells: a row more than they fill, with the margins.
    static float contentHeight(size_t cells);

private:
    void place(tv::Widget* cell, size_t index) const;
    void fitContent();

    tv::ScrollView* m_grid = nullptr;
    ViewBase* m_owner = nullptr;
    std::vector<tv::RefPtr<tv::ImageView>> m_cells;
    bool m_isReady = true;
};
