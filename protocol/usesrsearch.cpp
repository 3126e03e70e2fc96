/*
 * Marks the hit as a user on construction; parjson reads three counts, each 0 when missing.
 */
#include "protocol/usesrsearch.h"

#include <rapidjson/document.h>

#include "app/GlobalUtils.h"

usesrsearch::usesrsearch() { userType = kUser; }

void usesrsearch::parjson(const rapidjson::Value& entry) {
    guanzhuCount = getJson(entry, "guanzhuCount", 0);
    colCount = getJson(entry, "colCount", 0);
    apparelCount = getJson(entry, "apparelCount", 0);
}
