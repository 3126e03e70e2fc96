#pragma once

#include <string>
#include <vector>

// The fan shows of a shop page.
class MingxingFans {
public:
    MingxingFans();

    // One fan show.
    class FansInfo {
    public:
        FansInfo();

        std::string nick_name;
        std::string photo;
        std::string collocationImageUrl;
        int flowersCount = 0;
        std::string orderId;
        int applyer = 0;  // the requester's user id
        int isflowers = 0;
    };

    std::vector<FansInfo> list;
};
