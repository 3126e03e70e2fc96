/*
 * Default construction leaves both numbers 0 and the image URL empty.
 */
#include "protocol/YifuTemplete.h"

YifuTemplete::YifuTemplete() = default;
