#pragma once

#include <string>

// Where the cut-out editor writes the cut-out and its two following screens read it.
struct ClipFile {
    static constexpr const char* kName = "clipphoto.png";

    // The writable directory followed by the file's name.
    static std::string path();
};
