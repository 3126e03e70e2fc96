#pragma once

#include <string>
#include <vector>

#include "desktop/TourCommand.h"

// A parsed tour: its commands and, for every line that could not be read, a message.
struct TourScript {
    struct Error {
        int line = 0;
        std::string message;

        bool operator==(const Error& other) const = default;
    };

    std::vector<TourCommand> commands;
    std::vector<Error> errors;
    // Program options of the tour ("option" lines), as command-line words.
    std::vector<std::string> options;

    bool ok() const { return errors.empty(); }
    // "line N: message", one a line.
    std::string errorText() const;
};
