/*
 * All switches start off, because the array is value-initialized to false.
 */
#include "protocol/PrivateSetting.h"

PrivateSetting::PrivateSetting() = default;
