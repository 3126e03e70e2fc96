/*
 * Starts an empty page from the defaults in its header.
 */
#include "protocol/MyOrderListRes.h"

MyOrderListRes::MyOrderListRes() = default;
