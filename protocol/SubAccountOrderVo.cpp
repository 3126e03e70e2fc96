/*
 * Starts with status and price 0 and empty texts.
 */
#include "protocol/SubAccountOrderVo.h"

SubAccountOrderVo::SubAccountOrderVo() = default;
