#pragma once

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// The shops' staff logins: bought in the user edition (an order paid from the balance or on
// the payment page), registered at once in the celebrity edition, their rights granted and
// revoked by the shop, and their list.
class SubAccountRoads {
public:
    // The price of a sub-account, in its own file.
    static constexpr const char* kOffer = "sub-account-offer";

    // 305: the shop's sub-accounts that may log in.
    static Answer list(const RoadCall& call);
    // 306: an SMS code for the new login's number.
    static Answer code(const RoadCall& call);
    // 307: the login, waiting for its order (whose id is answered) to be paid.
    static Answer create(const RoadCall& call);
    // 123: the login, registered at once; its id is answered.
    static Answer registerAtOnce(const RoadCall& call);
    // 322: the id of the sub-account an order bought once it is paid, else 0.
    static Answer paid(const RoadCall& call);
    // 312, 313, 314: a sub-account's rights, its deletion, its new rights.
    static Answer rights(const RoadCall& call);
    static Answer remove(const RoadCall& call);
    static Answer saveRights(const RoadCall& call);

    // The rights of a staff login that may log in now (one whose order has been paid since
    // becomes able to); nothing for any other. For the login road.
    static std::optional<std::vector<int>> loginRights(const RoadCall& call, int subId);
};

}  // namespace tv::demo
