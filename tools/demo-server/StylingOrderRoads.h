#pragma once

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// The styling orders between two demo accounts, answered from the server's OrderBook: the
// requester's submission, list, detail, track, photo and comment, and the stylist's tabs,
// detail, composition and answers. Every road refuses a request without the members it needs.
// The account's payment roads take the money; each road here first marks paid what they took.
class StylingOrderRoads {
public:
    // --- the requester
    static Answer reservePayOrder(const RoadCall& call);    // 4020
    static Answer submitRequirement(const RoadCall& call);  // 402, reads the option list
    static Answer myOrders(const RoadCall& call);           // 409
    static Answer orderDetail(const RoadCall& call);        // 149
    static Answer orderTrack(const RoadCall& call);         // 148
    static Answer changeOrder(const RoadCall& call);        // 147
    static Answer outfitPictures(const RoadCall& call);     // 150
    static Answer photoUpload(const RoadCall& call);        // 99999
    // --- the stylist
    static Answer deskTab(const RoadCall& call);             // 212
    static Answer deskDetail(const RoadCall& call);          // 213, reads the wardrobe
    static Answer requirementToDress(const RoadCall& call);  // 215
    static Answer openWardrobe(const RoadCall& call);        // 232, reads the wardrobe
    static Answer sendOutfit(const RoadCall& call);          // 233, reads the wardrobe
    static Answer answerOrder(const RoadCall& call);         // 216

    static constexpr const char* kOptions = "151-requirement-options";
    static constexpr const char* kWardrobe = "139-wardrobe";
};

}  // namespace tv::demo
