/*
 * Starts with id and fee 0 and empty texts.
 */
#include "protocol/TradeInfo.h"

TradeInfo::TradeInfo() = default;
