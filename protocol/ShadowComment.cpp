/*
 * Starts with id 0, placeholder name and date, empty review and photo.
 */
#include "protocol/ShadowComment.h"

ShadowComment::ShadowComment() = default;
