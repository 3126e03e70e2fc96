#pragma once

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// Whether an owner lets others see a part of his data (1 wardrobe, 2 outfit diaries, 3 profile,
// 4 follow list): allowed unless the answer file's "hidden" list names the owner with that part.
class PrivacyRoads {
public:
    // 118: "fit" 1 when allowed, 0 when not.
    static Answer hisPrivacy(const RoadCall& call);
};

}  // namespace tv::demo
