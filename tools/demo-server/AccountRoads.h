#pragma once

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// The account check at start and the profile a host login hands over.
class AccountRoads {
public:
    // 164: success only for a known user id.
    static Answer checkAccount(const RoadCall& call);
    // 1251: the user becomes known, with the profile it sent.
    static Answer saveLoginProfile(const RoadCall& call);
};

}  // namespace tv::demo
