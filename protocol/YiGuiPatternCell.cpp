/*
 * Default construction leaves type at -1, distinct from the other numbers' 0.
 */
#include "protocol/YiGuiPatternCell.h"

YiGuiPatternCell::YiGuiPatternCell() = default;
