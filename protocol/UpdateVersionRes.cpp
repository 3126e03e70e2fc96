/*
 * Starts with code and version 0 and empty texts.
 */
#include "protocol/UpdateVersionRes.h"

UpdateVersionRes::UpdateVersionRes() = default;
