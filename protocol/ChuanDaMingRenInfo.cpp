/*
 * Destroying the page frees its flower givers through their unique pointers.
 */
#include "protocol/ChuanDaMingRenInfo.h"

ChuanDaMingRenInfo::ChuanDaMingRenInfo() = default;

ChuanDaMingRenInfo::~ChuanDaMingRenInfo() = default;
