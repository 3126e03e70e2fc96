#pragma once

#include <string>

// The shadow bound to the logged-in user, if any.
class MyShadowHelperInfo {
public:
    MyShadowHelperInfo();

    bool bound = false;
    int id = 0;
    std::string name;
    std::string provinceid;
    std::string intro;
    std::string imageid;  // the picture URL
    std::string weixin;
    std::string qq;
    std::string hobby;
    std::string speciality;
    std::string concept_;  // "concept" (a keyword)
};
