#pragma once

#include <vector>

#include "protocol/SonghuaSingle.h"

// A page of the flower givers of a fan show.
class SonghuaListRes {
public:
    SonghuaListRes();

    int count = 0;  // the entries the answer listed
    std::vector<SonghuaSingle> list;
};
