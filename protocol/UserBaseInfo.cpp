/*
 * Default construction keeps the in-class values, so bStarIcon starts at 3.
 */
#include "protocol/UserBaseInfo.h"

UserBaseInfo::UserBaseInfo() = default;
