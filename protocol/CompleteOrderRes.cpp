/*
 * A plain record whose defaults come from its header's member initializers.
 */
#include "protocol/CompleteOrderRes.h"

CompleteOrderRes::CompleteOrderRes() = default;
