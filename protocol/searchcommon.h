#pragma once

#include <rapidjson/fwd.h>

#include <string>

// One hit of a person search. Each kind of person reads its own members of the hit.
class searchcommon {
public:
    enum Kind { kStylist = 1, kCelebrity = 2, kUser = 3 };

    virtual ~searchcommon();

    // Reads the members of the answer's entry that belong to this kind of person; the search
    // reads the ones every kind shares.
    virtual void parjson(const rapidjson::Value& entry) = 0;

    std::string photo;
    int userType = 0;  // the Kind
    int id = 0;
    std::string nick_name;
    std::string name;

protected:
    searchcommon();
    searchcommon(const searchcommon&) = default;
    searchcommon& operator=(const searchcommon&) = default;
};
