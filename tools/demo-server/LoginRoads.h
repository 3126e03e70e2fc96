#pragma once

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// Registration, forgotten passwords, password changes and the pay password, on the account
// book and the SMS codes of AccountState. The registration and reset answers carry both
// envelopes, since the two editions read them differently from the same addresses.
class LoginRoads {
public:
    static constexpr int kMobileLength = 11;

    // 105, 107: a code for registering a mobile number no account has.
    static Answer registerCode(const RoadCall& call);
    // 106: a new account when the code is right; the password comes as its digest.
    static Answer registerAccount(const RoadCall& call);
    // 108: a code for resetting the password of an account's mobile number.
    static Answer resetCode(const RoadCall& call);
    // 109: the new password when the code is right.
    static Answer resetPassword(const RoadCall& call);
    // 113: the new login password when the current one is right.
    static Answer changePassword(const RoadCall& call);
    // 156: the account's mobile number.
    static Answer mobile(const RoadCall& call);
    // 140: a code for setting the pay password, to the account's own number only.
    static Answer payPasswordCode(const RoadCall& call);
    // 141: the code is right; the user may set the pay password once.
    static Answer checkPayPasswordCode(const RoadCall& call);
    // 142: six digits as the new pay password, after 141.
    static Answer setPayPassword(const RoadCall& call);
};

}  // namespace tv::demo
