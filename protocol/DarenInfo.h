#pragma once

#include <string>

// The profile detail of a user or a stylist, one record for the whole process: each answer
// overwrites the fields it carries and the others keep their last values. Nobody deletes it.
class DarenInfo {
public:
    DarenInfo();

    static DarenInfo* getInstance();

    std::string photo;
    std::string nickName;
    std::string sex;  // "女" or "男"
    std::string industry;
    int age = 0;
    std::string like_brand;
    std::string like_color;
    std::string like_star;
    std::string like_style;
    std::string qq;
    std::string mobile;
    std::string weixin;
    std::string sinaWeibo;
};
