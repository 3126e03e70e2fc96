/*
 * A new picture is unrotated, at 100 percent scale and point 0.
 */
#include "protocol/ReMoPartData.h"

ReMoPartData::ReMoPartData() = default;
