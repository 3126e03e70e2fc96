/*
 * Constructs the counts, all zero until an answer fills them.
 */
#include "protocol/MsgCountInfo.h"

MsgCountInfo::MsgCountInfo() = default;
