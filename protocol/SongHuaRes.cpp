/*
 * Starts with code 0, no flowers and empty texts.
 */
#include "protocol/SongHuaRes.h"

SongHuaRes::SongHuaRes() = default;
