#pragma once

#include <string>

// How a tour went: where it stopped and why when it failed.
struct TourResult {
    bool ok = true;
    int line = 0;  // the line that failed
    std::string message;
    int commandsPlayed = 0;
    int screenshots = 0;
};
