/*
 * Default construction leaves wId 0 and the name and picture URLs empty.
 */
#include "protocol/YiGuiStyleCell.h"

YiGuiStyleCell::YiGuiStyleCell() = default;
