/*
 * Starts with zero numbers, including rowIndex, and empty texts.
 */
#include "protocol/StarListVo.h"

StarListVo::StarListVo() = default;
