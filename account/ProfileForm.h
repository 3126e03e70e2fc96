#pragma once

#include <string>

// What the profile editor saves, read from its labels: the JSON of the profile and the form of
// the platform's customer record.
struct ProfileForm {
    std::string nickName;
    std::string sex;  // "男" or "女"; anything else counts as 男
    std::string age;
    std::string constellation;
    std::string likeStyle;
    std::string likeColor;
    std::string likeBrand;
    std::string likeStar;
    std::string qq;
    std::string shownMobile;  // the mobile row's text
    std::string weixin;
    std::string sinaWeibo;
    int userId = 0;
    std::string userMobile;  // the account's own number

    // The year of the birthday is counted from this year, not from the current one.
    static constexpr int kBaseYear = 2015;
    static constexpr int kMaxAge = 150;

    // 0 for 男 and every other text, 1 for 女.
    static int sexCode(const std::string& sex);
    // The base year less the age; an age that is not a whole number from 0 to kMaxAge counts as 0.
    static int birthYear(const std::string& age);

    std::string json() const;
    std::string form() const;
};
