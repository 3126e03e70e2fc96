/*
 * Marks the hit as a celebrity on construction; parjson reads the celebrity's own members and does
 * not touch the inherited ones.
 */
#include "protocol/mingrensearch.h"

#include <rapidjson/document.h>

#include "app/GlobalUtils.h"

mingrensearch::mingrensearch() { userType = kCelebrity; }

void mingrensearch::parjson(const rapidjson::Value& entry) {
    fansCount = getJson(entry, "fansCount", 0);
    price = getJson(entry, "price", 0.0f);
    buyCount = getJson(entry, "buyCount", 0);
    slogan = getJson(entry, "slogan", "");
}
