#pragma once

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// The applications to become a stylist or a celebrity, what the my page learns of them, the
// shop profile and its comments.
class ShopRoads {
public:
    // The banks an application may name (316), and the comments of the fixture shop (112).
    static constexpr const char* kBanks = "316-banks";

    // 323: the stylist application, checked and put under review.
    static Answer stylistApplication(const RoadCall& call);
    // 160: the celebrity application with at least one complete past experience.
    static Answer celebrityApplication(const RoadCall& call);
    // 1605, 1606: an ID photo of the application; a picture must come with it.
    static Answer cardPhoto(const RoadCall& call);
    // 1020: the my page's application state, as the reviewer has it at this look.
    static Answer myPageState(const RoadCall& call);
    // 102: the platform profile, whose role is a stylist's once the shop runs.
    static Answer platformProfile(const RoadCall& call);
    // 302: the shop's profile with the style catalogue.
    static Answer shopProfile(const RoadCall& call);
    // 303: the shop settings, saved.
    static Answer saveShopProfile(const RoadCall& call);
    // 112: a page of the shop's comments, newest first.
    static Answer comments(const RoadCall& call);
};

}  // namespace tv::demo
