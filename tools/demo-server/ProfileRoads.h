#pragma once

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// The user's own page and profile: the my page's record and state follow the account book (its
// name, number and head picture) over the shop application's role and state, the profile saves
// change the name, and a saved head picture is kept and served.
class ProfileRoads {
public:
    // 102: the my page's record of the account "id", its role the application roads'.
    static Answer myPage(const RoadCall& call);
    // 1020: the stylist application state (the application roads') and head picture of "userId".
    static Answer myPageState(const RoadCall& call);
    // 125 (JSON "userId") and 1250 (form "id"): the new nickname.
    static Answer saveProfile(const RoadCall& call);
    // 99994: a "head" picture becomes the user's head; a "preview" is taken and not kept.
    static Answer uploadHead(const RoadCall& call);
};

}  // namespace tv::demo
