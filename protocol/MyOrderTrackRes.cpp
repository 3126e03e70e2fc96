/*
 * Starts an empty track log from the defaults in its header.
 */
#include "protocol/MyOrderTrackRes.h"

MyOrderTrackRes::MyOrderTrackRes() = default;
