/*
 * Builds an empty order: numbers at 0, strings empty.
 */
#include "protocol/PiLiangEditImgOrderInfo.h"

PiLiangEditImgOrderInfo::PiLiangEditImgOrderInfo() = default;
