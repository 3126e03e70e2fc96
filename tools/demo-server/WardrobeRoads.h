#pragma once

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// The wardrobe as state: each user's garments (the fixtures' at first), uploads that add a
// garment with its picture, deletions, tags and cut-outs that replace what they change.
class WardrobeRoads {
public:
    // 139: the asked user's wardrobe with the owner's nick name, photo and decoration.
    static Answer wardrobe(const RoadCall& call);
    // 143: removes the garments of "apparelId" (ids joined by ","); "ordresStatus" 1 when any
    // went.
    static Answer deleteGarments(const RoadCall& call);
    // 144: the tag options (the cut options of the asked category, or of the garment's) and the
    // garment's stored tags.
    static Answer garmentTags(const RoadCall& call);
    // 145: stores the garment's tags; its category moves it to that tab.
    static Answer saveTags(const RoadCall& call);
    // 1603: the uploaded picture becomes a new garment of the "typeId" category.
    static Answer uploadGarment(const RoadCall& call);
    // 1604: the uploaded cut-out replaces the garment's picture.
    static Answer uploadCutout(const RoadCall& call);
};

}  // namespace tv::demo
