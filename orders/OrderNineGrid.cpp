#include "orders/OrderNineGrid.h"

#include <algorithm>

#include "platform/ui/Widget.h"

float OrderNineGrid::fitScale(const tv::Widget& container) {
    const tv::Size box = container.contentSize();
    if (box.width <= 0 || box.height <= 0) return 1;
    return std::min({1.0f, box.width / kGridSide, box.height / kGridSide});
}

Sudoku* OrderNineGrid::show(tv::Widget* container, const std::vector<std::string>& urls,
                            tv::Node* previewParent, Sudoku::SudukuType type) {
    if (!container) return nullptr;
    container->removeAllChildren();
    Sudoku* grid = Sudoku::create(urls, previewParent, nullptr, type);
    grid->setScale(fitScale(*container));
    container->addChild(grid);
    return grid;
}
