/*
 * A new record has zero amounts and no transactions.
 */
#include "protocol/AccountInfoRes.h"

AccountInfoRes::AccountInfoRes() = default;
