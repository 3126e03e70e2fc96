#pragma once

#include <string>

// One city of the city picker.
class CitySingle {
public:
    CitySingle();

    int c_id = 0;
    std::string c_name;
};
