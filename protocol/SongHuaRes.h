#pragma once

#include <string>

// The answer to a flower given to a fan show.
class SongHuaRes {
public:
    SongHuaRes();

    int code = 0;
    std::string message;
    std::string orderId;  // the fan show that got the flower (the request's tag)
    int flowersCount = 0;
};
