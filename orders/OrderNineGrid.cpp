/*
 * Creates a picture grid, scales it and attaches it to a container. Replacing the content goes
 * through the same path as adding: show empties the container and calls add with its whole area as
 * the box.
 */
#include "orders/OrderNineGrid.h"

#include <algorithm>

#include "platform/ui/Widget.h"

// A 336 x 672 box gives min(1, 0.5, 1) = 0.5. An empty or negative side gives 1, so the scale is
// never zero or negative.
float OrderNineGrid::fitScale(const tv::Size& box) {
    if (box.width <= 0 || box.height <= 0) return 1;
    return std::min({1.0f, box.width / kGridSide, box.height / kGridSide});
}

Sudoku* OrderNineGrid::add(tv::Widget* container, const tv::Rect& box,
                           const std::vector<std::string>& urls, tv::Node* previewParent,
                           Sudoku::SudukuType type) {
    if (!container) return nullptr;
    Sudoku* grid = Sudoku::create(urls, previewParent, nullptr, type);
    grid->setScale(fitScale(box.size));
    grid->setPosition(box.origin);
    container->addChild(grid);
    return grid;
}

Sudoku* OrderNineGrid::show(tv::Widget* container, const std::vector<std::string>& urls,
                            tv::Node* previewParent, Sudoku::SudukuType type) {
    if (!container) return nullptr;
    container->removeAllChildren();
    const tv::Size size = container->contentSize();
    return add(container, tv::Rect(0, 0, size.width, size.height), urls, previewParent, type);
}
