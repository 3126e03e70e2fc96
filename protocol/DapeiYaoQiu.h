#pragma once

#include <string>
#include <vector>

// The outfit requirement a user is composing for one stylist or celebrity. The names are shown
// on the preview; the ids and id lists are what the order request sends.
class DapeiYaoQiu {
public:
    DapeiYaoQiu();
    ~DapeiYaoQiu();

    std::string weatherName;
    std::string occasionName;
    std::string styleName;
    std::string identityName;
    std::string seasonNames;  // joined by ","
    int weather = 0;
    std::string season;  // season ids joined by ","
    int occasion = 0;
    int style = 0;
    int identity = 0;
    std::string temperature;  // without unit
    std::vector<std::string> hideImages;
    std::string isShow;  // ids of the hidden items joined by ","
    std::vector<std::string> priorImages;
    std::string prior;  // id of the preferred item
    std::string demand;
    std::string userName;
    int starId = 0;
    int hideSameAsLast = 0;
    int priorSameAsLast = 0;
};
