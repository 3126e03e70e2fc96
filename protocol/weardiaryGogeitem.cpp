/*
 * Defaults the constructor of the picture record held by a diary in detail.
 */
#include "protocol/weardiaryGogeitem.h"

weardiaryGogeitem::weardiaryGogeitem() = default;
