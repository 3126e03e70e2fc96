#pragma once

#include <vector>

#include "protocol/DarenSingle.h"

// A slice of the stylist list.
class DarenListRes {
public:
    DarenListRes();

    int sortTypeId = 0;
    int sex = 3;
    int count = 0;  // the entries the answer listed
    std::vector<DarenSingle> list;
};
