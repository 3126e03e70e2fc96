/*
 * A new owner has userType 3; the other numbers are 0.
 */
#include "protocol/RijiUserInfo.h"

RijiUserInfo::RijiUserInfo() = default;
