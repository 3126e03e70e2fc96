/*
 * A new city has id 0 and no name.
 */
#include "protocol/CitySingle.h"

CitySingle::CitySingle() = default;
