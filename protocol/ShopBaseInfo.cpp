/*
 * Fills the shop members shared by derived records; ShopInfoRes readers call it first and then add
 * their own members from the same JSON object.
 */
#include "protocol/ShopBaseInfo.h"

#include <rapidjson/document.h>

#include "app/GlobalUtils.h"

ShopBaseInfo::ShopBaseInfo() = default;

void ShopBaseInfo::readShopBase(const rapidjson::Value& shop) {
    reply_longer = getJson(shop, "reply_longer", 0);
    operation_longer = getJson(shop, "operation_longer", 0);
    fansCount = getJson(shop, "fansCount", 0);
    price = getJson(shop, "price", 0.0f);
    photo = getJson(shop, "photo", "");
    formerly = getJson(shop, "formerly", "");
}
