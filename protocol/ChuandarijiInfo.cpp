/*
 * A new diary starts with sex 1 and its other numbers 0.
 */
#include "protocol/ChuandarijiInfo.h"

ChuandarijiInfo::ChuandarijiInfo() = default;
