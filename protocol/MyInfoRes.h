/*
 * Holds profile texts as plain strings beside three option lists, whose entries are freed with the
 * record.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/ListData.h"

// The user's profile; the lists own their options.
class MyInfoRes {
public:
    MyInfoRes();

    std::string sex;
    std::string photo;
    std::string lever;
    std::string maxim;
    int age = 0;
    std::string constellation;
    std::string marry;
    std::string likeStyle;
    std::string consumptionType;
    std::string niceIndex;
    std::string qq;
    std::string mobile;
    std::string weixin;
    std::string sina_weibo;
    std::string nick_name;
    // The unique_ptr elements make the whole record movable but not copyable; pointers to options
    // must not outlive it.
    std::vector<std::unique_ptr<ListData>> likeStylelist;
    std::vector<std::unique_ptr<ListData>> niceIndexlist;
    std::vector<std::unique_ptr<ListData>> consumptionTypelist;
};
