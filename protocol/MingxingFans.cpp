/*
 * Defines constructors for the list and its nested entry type.
 */
#include "protocol/MingxingFans.h"

MingxingFans::MingxingFans() = default;

MingxingFans::FansInfo::FansInfo() = default;
