/*
 * Starts with code 0, amount 0 and empty texts.
 */
#include "protocol/SubmitDapeiRes.h"

SubmitDapeiRes::SubmitDapeiRes() = default;
