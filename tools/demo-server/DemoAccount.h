#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

namespace tv::demo {

// One account of the fixtures (accounts.json): who it is, how it logs in, and the profile the
// desktop host hands over when it is the host's login.
struct DemoAccount {
    int userId = 0;
    std::string role;  // what the account is for, in a few words
    std::string nickName;
    std::string sex;
    std::string mobile;
    std::string password;     // for the celebrity edition's own login screen; empty: none
    std::string payPassword;  // six digits for paying from the balance; empty: none set
    std::string money;
    std::string photo;  // a picture name under images/
    int isSetPayPwd = 0;
    int mainAccount = 0;         // a sub-account's main account; 0 for a main account
    std::vector<int> authority;  // a sub-account's rights
    bool hostLogin = false;      // the account the desktop host's login hands over

    bool isSubAccount() const { return mainAccount != 0; }

    // False when the entry is no object or has no "userId" above 0.
    static bool read(const rapidjson::Value& entry, DemoAccount& account);
};

}  // namespace tv::demo
