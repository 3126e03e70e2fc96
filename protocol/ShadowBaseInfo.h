#pragma once

#include <rapidjson/fwd.h>

#include <string>

// What every record of a shadow's profile carries, read the same way from either answer.
class ShadowBaseInfo {
public:
    ShadowBaseInfo();

    // Reads the profile object; a missing member takes its server default, "id" `missingId`.
    void readProfile(const rapidjson::Value& shadow, int missingId);

    int id = 0;
    std::string name;
    std::string provinceid;
    std::string intro;
    std::string imageid;  // the picture URL
    std::string weixin;
    std::string qq;
    std::string hobby;
    std::string speciality;
    std::string concept_;  // "concept" (a keyword)
};
