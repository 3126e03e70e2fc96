/*
 * A new entry starts as an ordinary fan's, without flowers.
 */
#include "protocol/FensListVo.h"

FensListVo::FensListVo() = default;
