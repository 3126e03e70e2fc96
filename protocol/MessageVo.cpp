/*
 * Defines the constructor; a new message starts as unread type 0.
 */
#include "protocol/MessageVo.h"

MessageVo::MessageVo() = default;
