#pragma once

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// The stylists and celebrities: their lists, shop pages, profiles and privacy, and who follows
// them. Follower counts and follow lists show the follows given here.
class StarRoads {
public:
    static constexpr int kMaxPage = 100;

    // 301: a slice of the stylists within the price range and of any of the styles asked for,
    // sorted by the code: 1 and 2 price, 3 and 4 purchases, 5 and 6 followers, 7 and 8 score,
    // odd codes highest first.
    static Answer stylists(const RoadCall& call);
    // 228: the celebrities of a region ("" and "0" every region) and sex (-1 both), by followers
    // or purchases ("fansCount" and the ...Desc sorts highest first).
    static Answer celebrities(const RoadCall& call);
    // 230: a stylist's or celebrity's shop page, with whether the asking user follows.
    static Answer shopPage(const RoadCall& call);
    // 223: the follower follows (type 1) or stops following (type 0) a stylist or celebrity.
    static Answer follow(const RoadCall& call);
    // 126: a slice of whom a user follows: everybody (type 0), celebrities (1), stylists (2);
    // those followed here first, the latest first.
    static Answer follows(const RoadCall& call);
    // 118: whether the owner lets others see a part of his data; some stylists keep their
    // profile (3) or follow list (4) to themselves.
    static Answer privacy(const RoadCall& call);
    // 234 and 2340: a stylist's or celebrity's profile; anybody else's is the command's file.
    static Answer profileDetail(const RoadCall& call);
    static Answer customerRecord(const RoadCall& call);
};

}  // namespace tv::demo
