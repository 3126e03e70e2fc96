/*
 * Starts as an empty page with count 0.
 */
#include "protocol/SonghuaListRes.h"

SonghuaListRes::SonghuaListRes() = default;
