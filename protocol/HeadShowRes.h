#pragma once

#include <string>

// A user's head-show pictures.
class HeadShowRes {
public:
    HeadShowRes();

    std::string unused;   // kept empty
    std::string preview;  // the photo when the server has no preview
    std::string photo;
};
