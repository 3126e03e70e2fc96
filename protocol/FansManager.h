#pragma once

#include <list>
#include <string>

#include "protocol/FansSingle.h"

// A page of the owner's fan shows, in answer order.
class FansManager {
public:
    FansManager();

    virtual ~FansManager();

    int sort = 0;
    std::string systemTime;
    std::list<FansSingle> list;
};
