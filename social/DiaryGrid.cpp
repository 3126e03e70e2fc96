/*
 * Builds a picture grid, scales it to its panel and adds it there; a grid 300 wide in a panel 600
 * wide gets an x scale of 2.
 */
#include "social/DiaryGrid.h"

#include "platform/ui/Widget.h"

Sudoku* DiaryGrid::add(tv::Widget* panel, const std::vector<std::string>& urls,
                       tv::Node* previewParent, Sudoku::TapHandler tapHandler) {
    if (!panel) return nullptr;
    panel->setAdaptSizeToContent(false);
    Sudoku* grid = Sudoku::create(urls, previewParent, std::move(tapHandler), Sudoku::kNineGrid);
    const tv::Size gridSize = grid->contentSize();
    // A grid without a size cannot serve as divisor, so it keeps its scale.
    if (gridSize.width > 0 && gridSize.height > 0) {
        grid->setScaleX(panel->contentSize().width / gridSize.width);
        grid->setScaleY(panel->contentSize().height / gridSize.height);
    }
    panel->addChild(grid);
    grid->setKeyboardEnable(false);
    return grid;
}
