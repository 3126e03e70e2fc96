#pragma once

#include <string>

// One user who gave a fan show a flower.
class SonghuaSingle {
public:
    SonghuaSingle();

    int id = 0;
    std::string nick_name;
    int fensixiu = 0;  // the giver's fan-show count
    int guanzhuCount = 0;
    std::string photo;
    int bStarIcon = 0;
};
