#pragma once

#include <string>

// One show picture of a celebrity profile.
class MingrenImage {
public:
    MingrenImage();

    std::string image_url;
    int place = 0;
};
