#pragma once

#include <functional>
#include <optional>

#include "platform/engine/Geometry.h"

namespace tv {
class ScrollView;
class Widget;
}  // namespace tv

// The rows of an hour picker, 1 to 24, cloned from the picker's template row: each row carries
// its hour as its tag and in its "Label_87", and a tap on it picks that hour.
class HourPicker {
public:
    static constexpr int kHours = 24;
    static constexpr float kRowStep = 80;
    static constexpr float kFirstRowTop = -9;
    // The list's content height, unless the list itself is taller.
    static constexpr float kContentHeight = 1911;
    static constexpr const char* kLabel = "Label_87";

    using Pick = std::function<void(int hour)>;

    // Replaces every child of `list` by the 24 rows; a colour given is the labels' text colour.
    static void fill(tv::ScrollView* list, const tv::Widget& rowTemplate,
                     std::optional<tv::Color3B> labelColour, const Pick& pick);
    // Shows the picker with its bottom edge `bottomMargin` above its parent's, beside the row
    // it is for.
    static void openAt(tv::Widget* picker, float bottomMargin);
};
