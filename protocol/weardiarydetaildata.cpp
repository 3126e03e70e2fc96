/*
 * Defaults the constructor; a new detail has no pictures and empty texts.
 */
#include "protocol/weardiarydetaildata.h"

weardiarydetaildata::weardiarydetaildata() = default;
