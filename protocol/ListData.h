#pragma once

#include <string>

// One option of a profile choice list.
class ListData {
public:
    ListData();
    ListData(int id, std::string attribute);

    int id = 0;
    std::string attribute;  // the text shown
};
