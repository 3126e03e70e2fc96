#pragma once

#include "protocol/WaitingOrderRes.h"

// A row of the stylist's tab of orders waiting for their outfit.
class WaitingDaPeiRes : public WaitingOrderRes {
public:
    WaitingDaPeiRes();

    int applyer = 0;  // the requester's user id
};
