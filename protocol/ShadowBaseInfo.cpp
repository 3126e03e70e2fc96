/*
 * Copies a profile's members out of a JSON object in one pass. An absent text becomes a
 * placeholder naming its member, so an empty string means the server sent one.
 */
#include "protocol/ShadowBaseInfo.h"

#include <rapidjson/document.h>

#include "app/GlobalUtils.h"

ShadowBaseInfo::ShadowBaseInfo() = default;

// Every field is overwritten, so a reused record keeps nothing from an earlier read.
void ShadowBaseInfo::readProfile(const rapidjson::Value& shadow, int missingId) {
    id = getJson(shadow, "id", missingId);
    name = getJson(shadow, "name", "no name in server");
    intro = getJson(shadow, "intro", "no intro in server");
    imageid = getJson(shadow, "imageid", "no imageid in server");
    weixin = getJson(shadow, "weixin", "no weixin in server");
    qq = getJson(shadow, "qq", "no qq in server");
    provinceid = getJson(shadow, "provinceid", "no provinceid in server");
    hobby = getJson(shadow, "hobby", "no hobby in server");
    speciality = getJson(shadow, "speciality", "no speciality in server");
    concept_ = getJson(shadow, "concept", "no concept in server");
}
