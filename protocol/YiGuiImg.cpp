/*
 * Default construction leaves type 0, so a new garment starts unclassified.
 */
#include "protocol/YiGuiImg.h"

YiGuiImg::YiGuiImg() = default;
