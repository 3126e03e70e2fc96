/*
 * Both picture texts start empty until an answer fills them.
 */
#include "protocol/HeadShowRes.h"

HeadShowRes::HeadShowRes() = default;
