#pragma once

#include "protocol/ShadowBaseInfo.h"

// The shadow bound to the logged-in user, if any.
class MyShadowHelperInfo : public ShadowBaseInfo {
public:
    MyShadowHelperInfo();

    bool bound = false;
};
