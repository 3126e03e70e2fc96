/*
 * Default construction leaves flag true, page 0 and gridImages empty.
 */
#include "protocol/WaitingValidateRes.h"

WaitingValidateRes::WaitingValidateRes() = default;
