#pragma once

#include <string>

// The form of the application to become a stylist, filled step by step by the certification
// wizard and its panels.
class ShenQingDarenVo {
public:
    ShenQingDarenVo();

    // Forgets everything typed: the form belongs to one user.
    void clear();

    std::string name;
    std::string identity;  // resident ID number
    std::string password;  // pay password, as typed
    std::string cardOwner;
    std::string bankCard;
    std::string bankName;
};
