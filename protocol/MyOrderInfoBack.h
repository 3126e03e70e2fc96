/*
 * Carries one styling order from the answer parser to the listeners, with defaults standing until
 * the parser writes the fields.
 */
#pragma once

#include <string>
#include <vector>

// The detail of one of the user's styling orders.
class MyOrderInfoBack {
public:
    MyOrderInfoBack();

    int status = 0;
    int identification = 0;
    std::string createDate;
    std::string date;
    std::string season;
    std::string occasion;
    std::string style = "no style";
    std::string identity;
    std::string demand;
    int approver = 0;
    std::string name;
    std::string photo;
    float price = 0;
    std::string message;
    std::string collocationImageUrl;
    // Taken from a list beside the order object, in the list's order.
    std::vector<std::string> garmentImages;
};
