#pragma once

#include <string>
#include <vector>

#include "protocol/FensListVo.h"

// A page of the public fan-show list and the filter it was asked with.
class FensListRes {
public:
    FensListRes();

    // Positions of the answer's "sort" text; any other text counts as the first.
    enum Sort { kDateDes = 0, kDateAsc = 1, kRenqiHigh = 2, kRenqiLow = 3 };

    int sort = kDateDes;
    int sex = 0;  // 0 both, otherwise the answer's "sex" + 1
    int style = -1;
    std::string systemTime;
    std::vector<FensListVo> list;
};
