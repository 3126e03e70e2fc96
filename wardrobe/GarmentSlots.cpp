/*
 * Maps wardrobe category codes to places on the model and sizes garment pictures for them, all
 * from one constant table. The lookups by code and by slot both search that table, so a new place
 * needs just one new row there. fit() relies on the slot lookup and changes nothing when the slot
 * has no row.
 */
#include "wardrobe/GarmentSlots.h"

#include <algorithm>
#include <array>

#include "platform/ui/ImageView.h"

namespace {

constexpr float kBoxWidth = 720;

constexpr std::array<GarmentSlots::Slot, 5> kSlots = {{
    {ReMoData::Shoes, GarmentSlots::kShoes, kBoxWidth, 160, 204, false},
    {ReMoData::Trousers, GarmentSlots::kTrousers, kBoxWidth, 430, 549, false},
    {ReMoData::Skirts, GarmentSlots::kSkirts, kBoxWidth, 430, 549, false},
    {ReMoData::Top, GarmentSlots::kTops, kBoxWidth, 352, 800, false},
    {ReMoData::SingleItem, GarmentSlots::kSingleItems, kBoxWidth, 100, 862, true},
}};

const GarmentSlots::Slot* byCode(int categoryCode) {
    const auto found = std::find_if(kSlots.begin(), kSlots.end(), [categoryCode](const auto& slot) {
        return slot.categoryCode == categoryCode;
    });
    return found == kSlots.end() ? nullptr : &*found;
}

}  // namespace

ReMoData::Clothes GarmentSlots::slotOf(int categoryCode) {
    const Slot* slot = byCode(categoryCode);
    // An unknown code falls back to the top here, whereas chosenSlotOf() answers 0 for it.
    return slot ? slot->slot : ReMoData::Top;
}

int GarmentSlots::chosenSlotOf(int categoryCode) {
    const Slot* slot = byCode(categoryCode);
    return slot ? slot->slot : 0;
}

const GarmentSlots::Slot* GarmentSlots::find(ReMoData::Clothes slot) {
    const auto found = std::find_if(kSlots.begin(), kSlots.end(),
                                    [slot](const auto& entry) { return entry.slot == slot; });
    return found == kSlots.end() ? nullptr : &*found;
}

void GarmentSlots::fit(tv::ImageView* image, const tv::Size& naturalSize, ReMoData::Clothes slot) {
    const Slot* entry = find(slot);
    // A picture without a size would give an endless scale.
    if (!image || !entry || naturalSize.width <= 0 || naturalSize.height <= 0) return;
    // Switched off first so that the widget keeps the size set below instead of taking its
    // texture's.
    image->setAdaptSizeToContent(false);
    // The smaller ratio keeps both sides inside the box: a 1000 x 1000 picture for the trousers
    // gets min(0.72, 0.43) = 0.43 and becomes 430 x 430.
    const float k =
        std::min(entry->boxWidth / naturalSize.width, entry->boxHeight / naturalSize.height);
    const tv::Size fitted(naturalSize.width * k, naturalSize.height * k);
    image->setContentSize(fitted);
    // The position is the picture's centre and y grows upwards, so trousers 430 high hang at 549 -
    // 215 = 334.
    image->setPositionY(entry->centred ? entry->hangY : entry->hangY - fitted.height / 2);
}
