#pragma once

// A mask pixel under the pen whose photo colour drives the colour selection.
struct PointColor {
    int x = 0;
    int y = 0;

    bool operator==(const PointColor& other) const = default;
};
