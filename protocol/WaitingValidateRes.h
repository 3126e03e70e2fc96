#pragma once

#include <string>
#include <vector>

// A row of the stylist's tab of orders waiting for certification.
class WaitingValidateRes {
public:
    WaitingValidateRes();

    bool flag = true;
    std::string collocationImageUrl;
    std::string photo;
    std::string name;
    std::string demand;
    int page = 0;
    std::string orderId;
    std::vector<std::string> gridImages;  // the order's nine-grid pictures
};
