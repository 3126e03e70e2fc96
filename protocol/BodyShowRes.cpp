/*
 * A new record has an empty date and image address.
 */
#include "protocol/BodyShowRes.h"

BodyShowRes::BodyShowRes() = default;
