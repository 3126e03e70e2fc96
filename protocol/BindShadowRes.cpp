/*
 * A new outcome counts as failed until ok is set.
 */
#include "protocol/BindShadowRes.h"

BindShadowRes::BindShadowRes() = default;
