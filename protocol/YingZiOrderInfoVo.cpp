/*
 * Defaults the constructor, so a new record keeps its zero numbers and empty strings.
 */
#include "protocol/YingZiOrderInfoVo.h"

YingZiOrderInfoVo::YingZiOrderInfoVo() = default;
