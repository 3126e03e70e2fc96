/*
 * Starts with zero id and counts and empty texts.
 */
#include "protocol/SonghuaSingle.h"

SonghuaSingle::SonghuaSingle() = default;
