/*
 * Constructs an empty picture entry with place 0 by default.
 */
#include "protocol/MingrenImage.h"

MingrenImage::MingrenImage() = default;
