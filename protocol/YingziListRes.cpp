/*
 * Defaults the constructor, so a new page has no entries and count 0.
 */
#include "protocol/YingziListRes.h"

YingziListRes::YingziListRes() = default;
