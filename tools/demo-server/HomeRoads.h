#pragma once

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// The home page's fan shows and their flowers.
class HomeRoads {
public:
    // The answer file that lists every fan show.
    static constexpr const char* kFanShowFixture = "220-fan-shows";
    // The answer file of the fan shows of the people pages, which take flowers too.
    static constexpr const char* kPeopleFanShowFixture = "231-shop-fan-shows";
    static constexpr int kMaxPageSize = 100;

    // 220: one page of the fan shows. Pages count from 1; page 0 is the first page too, since
    // the client asks for page 0 first and for page 2 next.
    static Answer fanShowPage(const RoadCall& call);
    // 222: one flower per user and fan show, of the home page or the people pages; the answer
    // carries the fan show's new count.
    static Answer giveFlower(const RoadCall& call);
};

}  // namespace tv::demo
