/*
 * Builds the page header with no stylist application on record.
 */
#include "protocol/MyPageInfo.h"

MyPageInfo::MyPageInfo() = default;
