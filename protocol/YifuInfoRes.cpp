/*
 * Default construction leaves loveDegree 0 and the tag texts empty.
 */
#include "protocol/YifuInfoRes.h"

YifuInfoRes::YifuInfoRes() = default;
