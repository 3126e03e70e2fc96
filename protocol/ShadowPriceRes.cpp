/*
 * Starts with price 0 and empty order id and time.
 */
#include "protocol/ShadowPriceRes.h"

ShadowPriceRes::ShadowPriceRes() = default;
