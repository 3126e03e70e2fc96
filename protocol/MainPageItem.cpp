/*
 * Keeps the defaulted constructor out of line; defaults are in-class.
 */
#include "protocol/MainPageItem.h"

MainPageItem::MainPageItem() = default;
