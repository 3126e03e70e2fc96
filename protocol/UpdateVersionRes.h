#pragma once

#include <string>

// The newest client version the server offers.
class UpdateVersionRes {
public:
    UpdateVersionRes();

    int code = 0;
    std::string message;
    std::string updateUrl;
    std::string isForcedUpdates;  // "Y" forces the update
    int version = 0;              // 0 when the server's text is not a number
};
