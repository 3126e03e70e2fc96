/*
 * Supplies the default constructor; bound stays false until an answer sets it.
 */
#include "protocol/MyShadowHelperInfo.h"

MyShadowHelperInfo::MyShadowHelperInfo() = default;
