#pragma once

#include <string>

namespace tv {

// The account the host hands over after its login, in the order the host sends it.
struct HostProfile {
    int userId = 0;
    int isSetPayPwd = 0;
    std::string nickName;
    std::string sex;
    std::string age;
    std::string qq;
    std::string mobile;
    std::string weixin;
    std::string weibo;
    std::string money;
    std::string photo;
    std::string pphoto;
    std::string name;

    bool operator==(const HostProfile&) const = default;
};

}  // namespace tv
