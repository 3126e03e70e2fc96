#pragma once

#include <string>
#include <vector>

#include "platform/engine/Geometry.h"

// One line of a tour (desktop/TOUR_FORMAT.md).
struct TourCommand {
    enum class Kind {
        Wait,
        Tap,
        TapAt,
        Hold,
        Drag,
        Key,
        Type,
        Screenshot,
        Expect,
        ExpectNot,
        Open,
        Edition,
        Login
    };
    enum class Key { Back, Backspace, Return };

    Kind kind = Kind::Wait;
    int line = 0;
    double seconds = 0;             // Wait, Hold
    std::vector<std::string> path;  // Tap, Hold, Drag, Expect, ExpectNot: widget names ("[2]": a
                                    // child by position)
    int viewId = 0;                 // Open
    int userId = 0;                 // Login
    tv::Vec2 point;                 // TapAt, in world coordinates; Drag, the finger's way
    Key key = Key::Back;            // Key
    std::string text;               // Type: the text; Screenshot: the file name; Open: the value;
                                    // Edition: "user" or "celebrity"
    bool hasValue = false;          // Open: opened with the value in `text`

    bool operator==(const TourCommand& other) const = default;
};
