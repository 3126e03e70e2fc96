/*
 * Starts with id 0 and empty registration time and mobile.
 */
#include "protocol/SubAccount.h"

SubAccount::SubAccount() = default;
