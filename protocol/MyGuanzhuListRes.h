#pragma once

#include <vector>

#include "protocol/MyGuanzhuSingle.h"

// A page of a follow list.
class MyGuanzhuListRes {
public:
    MyGuanzhuListRes();

    int count = 0;  // the rows the answer listed
    int type = 0;   // 0 everybody, 1 celebrities, 2 stylists
    std::vector<MyGuanzhuSingle> list;
};
