/*
 * Builds the record from the defaults its header gives the fields.
 */
#include "protocol/MyOrderChangeRes.h"

MyOrderChangeRes::MyOrderChangeRes() = default;
