#pragma once

#include <string>
#include <vector>

#include "app/Sudoku.h"

namespace tv {
class Node;
class Widget;
}  // namespace tv

// The diary screens' nine-grid: pictures by URL in a grid that fills a panel.
class DiaryGrid {
public:
    // Adds a grid of the pictures to the panel, stretched to the panel's size, its back key off.
    // Without a tap handler a tapped picture shows enlarged over `previewParent`. Returns the
    // grid (it builds no cells for no picture or for more than nine), or null without a panel.
    static Sudoku* add(tv::Widget* panel, const std::vector<std::string>& urls,
                       tv::Node* previewParent, Sudoku::TapHandler tapHandler);
};
