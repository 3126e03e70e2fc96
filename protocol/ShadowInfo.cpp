/*
 * Starts with the base defaults, no reviews and a count of 0.
 */
#include "protocol/ShadowInfo.h"

ShadowInfo::ShadowInfo() = default;
