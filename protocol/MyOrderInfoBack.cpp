/*
 * Builds the styling order's record from the defaults in its header.
 */
#include "protocol/MyOrderInfoBack.h"

MyOrderInfoBack::MyOrderInfoBack() = default;
