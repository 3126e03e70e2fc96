/*
 * Marks the hit as a stylist on construction; parjson fills only the stylist's own members and
 * leaves the inherited ones untouched.
 */
#include "protocol/darensearch.h"

#include <rapidjson/document.h>

#include "app/GlobalUtils.h"

darensearch::darensearch() { userType = kStylist; }

void darensearch::parjson(const rapidjson::Value& entry) {
    majorStyle = getJson(entry, "majorStyle", "");
    slogan = getJson(entry, "slogan", "");
    price = getJson(entry, "price", 0.0f);
    avgScore = getJson(entry, "avgScore", 0.0f);
    buyCount = getJson(entry, "buyCount", 0);
    fansCount = getJson(entry, "fansCount", 0);
}
