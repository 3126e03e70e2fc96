#pragma once

#include <string>
#include <vector>

#include "platform/engine/Geometry.h"

// One line of a tour (desktop/TOUR_FORMAT.md).
struct TourCommand {
    enum class Kind { Wait, Tap, TapAt, Key, Type, Screenshot, Expect, ExpectNot };
    enum class Key { Back, Backspace, Return };

    Kind kind = Kind::Wait;
    int line = 0;
    double seconds = 0;             // Wait
    std::vector<std::string> path;  // Tap, Expect, ExpectNot: widget names
    tv::Vec2 point;                 // TapAt, in world coordinates
    Key key = Key::Back;            // Key
    std::string text;               // Type: the text; Screenshot: the file name

    bool operator==(const TourCommand& other) const = default;
};
