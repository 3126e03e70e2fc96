#pragma once

#include <map>
#include <string>

// The stylist list's filter, made by the filter screen: a price range (0 when not given) and the
// chosen styles, keyed by the decimal text of their ids, so the list request sends the ids in
// ascending text order.
class DarenFilter {
public:
    DarenFilter();

    float minPrice = 0;
    float maxPrice = 0;
    std::map<std::string, std::string> styles;  // style id to style name
};
