/*
 * Defaults the constructor; a new shadow has id 0 and empty texts.
 */
#include "protocol/YingziSingle.h"

YingziSingle::YingziSingle() = default;
