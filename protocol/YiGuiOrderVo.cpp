/*
 * Default construction leaves the texts empty and both numbers 0.
 */
#include "protocol/YiGuiOrderVo.h"

YiGuiOrderVo::YiGuiOrderVo() = default;
