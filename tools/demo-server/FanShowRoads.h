#pragma once

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// The fan shows of the people pages: a shop's, the public list, one fan show with its flower
// givers, and the owner's own with pinning. Flower counts show the flowers given here; pinned
// fan shows lead their owner's lists.
class FanShowRoads {
public:
    static constexpr int kMaxPage = 100;
    // An owner keeps at most this many fan shows pinned.
    static constexpr int kMaxPinned = 3;

    // 231: a shop's fan shows, pinned first, then the newest. A celebrity's shop counts
    // "startNum" in pages (from 1; 0 is the first page too), a stylist's in fan shows.
    static Answer shopFanShows(const RoadCall& call);
    // 229: every fan show, of requesters of one sex (3 both) and one style (-1 all), by date or
    // flowers ("dateDes", "dateAsc", "renqiHigt", "renqiLow"); "pageNo" counts fan shows.
    static Answer fanShowList(const RoadCall& call);
    // 221: one fan show, its composer and its flower givers.
    static Answer fanShowPage(const RoadCall& call);
    // 408: a page (from 0) of a fan show's flower givers.
    static Answer flowerGivers(const RoadCall& call);
    // 236: the asking owner's fan shows, pinned first, then by the sort code (0 newest, 1 oldest,
    // 2 most flowers, 3 fewest); "pageNo" counts fan shows.
    static Answer fansManagement(const RoadCall& call);
    // 235: pins (sort 1) or unpins (0) one of the owner's fan shows; "res" 0 for a fan show of
    // somebody else or a fourth pin.
    static Answer pinFanShow(const RoadCall& call);
};

}  // namespace tv::demo
