#pragma once

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// The celebrity's own profile: reading and saving it, and the head and show pictures uploaded
// for it.
class CelebrityRoads {
public:
    // 206
    static Answer profile(const RoadCall& call);
    // 207: hours from 0 to 24, a price above 0, a slogan of at most 30 characters.
    static Answer saveProfile(const RoadCall& call);
    // 99998: a "head" picture becomes the photo; a "preview" is only looked at.
    static Answer headPicture(const RoadCall& call);
    // 99997: the picture of one of the six places.
    static Answer showPicture(const RoadCall& call);
};

}  // namespace tv::demo
