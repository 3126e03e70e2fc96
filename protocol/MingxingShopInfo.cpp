/*
 * Defines constructors for the shop page and its nested picture.
 */
#include "protocol/MingxingShopInfo.h"

MingxingShopInfo::MingxingShopInfo() = default;

MingxingShopInfo::PhotoInfo::PhotoInfo() = default;
