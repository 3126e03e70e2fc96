/*
 * Default construction builds the base row first and leaves applyer 0.
 */
#include "protocol/WaitingDaPeiRes.h"

WaitingDaPeiRes::WaitingDaPeiRes() = default;
