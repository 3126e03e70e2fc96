#pragma once

#include <string>

// One followed stylist or celebrity.
class MyGuanzhuSingle {
public:
    MyGuanzhuSingle();

    int id = 0;
    float price = 0;
    std::string NAME;
    std::string displayName;  // "NAME" again
    int fansCount = 0;
    int buyCount = 0;
    std::string photo;
    int user_role = 1;  // 1 stylist, 2 celebrity
    std::string slogan;
    float score = 0;
    std::string majorStyle;
};
