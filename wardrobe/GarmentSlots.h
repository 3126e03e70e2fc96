#pragma once

#include "platform/engine/Geometry.h"
#include "protocol/ReMoData.h"

namespace tv {
class ImageView;
}  // namespace tv

// Where a garment hangs on the virtual model: the slot a wardrobe category goes to, the box a
// garment picture is fitted into and the height it hangs at on the body panel.
class GarmentSlots {
public:
    static constexpr int kTops = 800020;
    static constexpr int kTrousers = 800023;
    static constexpr int kSkirts = 800024;
    static constexpr int kShoes = 800027;
    static constexpr int kSingleItems = 800059;

    struct Slot {
        ReMoData::Clothes slot;
        int categoryCode;
        float boxWidth;
        float boxHeight;
        float hangY;   // the top edge of the fitted picture, or its centre when centred
        bool centred;  // the single item hangs by its centre
    };

    // The slot of a category; every code but the four others wears as a top.
    static ReMoData::Clothes slotOf(int categoryCode);
    // The slot of one of the five categories, 0 for any other code.
    static int chosenSlotOf(int categoryCode);
    // Null for a slot outside the table.
    static const Slot* find(ReMoData::Clothes slot);

    // The picture of `naturalSize` fills the slot's box on one side, keeping its proportions, and
    // hangs at the slot's height; its x stays. A picture without a size is left as it is.
    static void fit(tv::ImageView* image, const tv::Size& naturalSize, ReMoData::Clothes slot);
};
