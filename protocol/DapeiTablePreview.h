#pragma once

#include <string>

// A preview of a stylist's shop entry for the outfit-requirement form.
class DapeiTablePreview {
public:
    DapeiTablePreview();

    std::string name;
    float price = 0;
    std::string photo;
};
