/*
 * A new order starts with empty strings, zero amounts and OtherPayment.
 */
#include "app/OrderPayVo.h"

OrderPayVo::OrderPayVo() = default;
