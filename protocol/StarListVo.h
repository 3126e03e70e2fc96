#pragma once

#include <string>

// One celebrity of the celebrity list.
class StarListVo {
public:
    StarListVo();

    std::string nick_name;  // "nick_name", or "name" when that is empty
    int fansCount = 0;
    std::string photo;
    int buyCount = 0;
    int id = 0;
    int sex = 0;
    std::string name_PY;  // the index letter, lower case
    int rowIndex = 0;     // left to the list screen: the row built for it
    int price = 0;        // whole units, cut towards zero
    std::string slogan;
};
