/*
 * Defaults the constructor; a new picture has zero ids and empty texts.
 */
#include "protocol/weardiaryGogeinfo.h"

weardiaryGogeinfo::weardiaryGogeinfo() = default;
