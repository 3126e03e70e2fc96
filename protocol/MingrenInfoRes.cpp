/*
 * Starts a profile with zero counts and no show pictures.
 */
#include "protocol/MingrenInfoRes.h"

MingrenInfoRes::MingrenInfoRes() = default;
