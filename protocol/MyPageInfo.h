#pragma once

#include <string>

// The my page's header: the user's picture, name, level, counts, role and stylist application.
class MyPageInfo {
public:
    static constexpr int kNoApplication = 3;

    MyPageInfo();

    std::string photo;
    std::string nickName;
    std::string sex;
    std::string lever;  // the user's level
    int fansNum = 0;
    int orderNum = 0;
    int reserved = 0;
    int state = kNoApplication;  // 0 under review, 1 approved, 2 refused, 3 none on record
    int role = 0;
    int msgNum = 0;  // unread messages
};
