/*
 * A new page starts with the default filter and no entries.
 */
#include "protocol/FensListRes.h"

FensListRes::FensListRes() = default;
