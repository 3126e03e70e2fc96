/*
 * A new comment has empty strings and a score of 0.
 */
#include "protocol/PinglunMgrInfo.h"

PinglunMgrInfo::PinglunMgrInfo() = default;
