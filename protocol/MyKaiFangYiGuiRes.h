#pragma once

#include "protocol/KaiFangYiGuiRes.h"

// One garment of the requester's wardrobe for an order, with its category.
class MyKaiFangYiGuiRes : public KaiFangYiGuiRes {
public:
    MyKaiFangYiGuiRes();

    int type = 0;  // clothes category code
};
