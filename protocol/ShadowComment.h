#pragma once

#include <string>

// One review of a shadow.
class ShadowComment {
public:
    ShadowComment();

    int id = 0;
    std::string nick_name = "no name in server";
    std::string joindate = "no joindate in server";
    std::string review;
    std::string photo;
};
