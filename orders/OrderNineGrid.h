#pragma once

#include <string>
#include <vector>

#include "app/Sudoku.h"

namespace tv {
class Node;
class Widget;
}  // namespace tv

// Puts a nine-grid of pictures into a container of an order screen: what the container held
// goes, and the grid is scaled down to fit the container's box and placed at its bottom left.
class OrderNineGrid {
public:
    static Sudoku* show(tv::Widget* container, const std::vector<std::string>& urls,
                        tv::Node* previewParent, Sudoku::SudukuType type);
    // The scale that fits the grid's box into the container (never above 1).
    static float fitScale(const tv::Widget& container);

    static constexpr float kGridSide = 672;
};
