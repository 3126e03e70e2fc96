/*
 * Starts with zero numbers, empty texts and an empty style catalogue.
 */
#include "protocol/ShopInfoRes.h"

ShopInfoRes::ShopInfoRes() = default;
