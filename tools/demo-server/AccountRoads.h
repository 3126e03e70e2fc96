#pragma once

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// The account check at start, the celebrity edition's own login and the profile a host login
// hands over.
class AccountRoads {
public:
    // 101: the account whose mobile number ("account", or "mobile") and password ("pwd", or
    // "password") these are, as its answer file's envelope with that account's ids and rights;
    // accounts registered here and passwords changed here count.
    static Answer login(const RoadCall& call);
    // 164: success only for a known user id.
    static Answer checkAccount(const RoadCall& call);
    // 1251: the user becomes known, with the profile it sent.
    static Answer saveLoginProfile(const RoadCall& call);
};

}  // namespace tv::demo
