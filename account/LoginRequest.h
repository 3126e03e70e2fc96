#pragma once

#include <string>

class InputCtrl;

// What the login screens share: the last account used, kept under "account", and the login
// request, never sent twice while one is on its way.
class LoginRequest {
public:
    static void storeAccount(const std::string& account);
    // Puts the stored account into the field and updates its hint; an empty one leaves it.
    static void fillStoredAccount(InputCtrl* account);
    // False when a login is already on its way.
    static bool send(const std::string& account, const std::string& password);
    // After a login from registration or the forgotten password: the first page, with neither
    // `leavingViewId` nor the login screen left to go back to.
    static void enterHome(int leavingViewId);
};
