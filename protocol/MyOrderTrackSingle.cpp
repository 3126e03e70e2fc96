/*
 * Builds a step from its header's defaults, with userType 1.
 */
#include "protocol/MyOrderTrackSingle.h"

MyOrderTrackSingle::MyOrderTrackSingle() = default;
