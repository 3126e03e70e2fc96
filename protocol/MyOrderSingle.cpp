/*
 * Builds a row from the placeholder defaults in its header.
 */
#include "protocol/MyOrderSingle.h"

MyOrderSingle::MyOrderSingle() = default;
