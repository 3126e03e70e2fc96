#pragma once

#include <string>
#include <vector>

#include "app/Sudoku.h"
#include "platform/engine/Geometry.h"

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
    // The same into a part of the container (its bottom left corner and size), keeping what
    // the container holds.
    static Sudoku* add(tv::Widget* container, const tv::Rect& box,
                       const std::vector<std::string>& urls, tv::Node* previewParent,
                       Sudoku::SudukuType type);
    // The scale that fits the grid into a box (never above 1).
    static float fitScale(const tv::Size& box);

    static constexpr float kGridSide = 672;
};
