#pragma once

#include <string>

// One garment of a wardrobe opened to a stylist for an order.
class KaiFangYiGuiRes {
public:
    KaiFangYiGuiRes();
    virtual ~KaiFangYiGuiRes();

    std::string imageUrl;
    int prior = 0;
    int isShow = 0;
    int apparelId = 0;
    int dispose = 0;  // 1 when the virtual model can wear it
};
