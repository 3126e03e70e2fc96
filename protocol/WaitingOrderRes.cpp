/*
 * The virtual destructor lets a derived row be deleted through a base pointer.
 */
#include "protocol/WaitingOrderRes.h"

WaitingOrderRes::WaitingOrderRes() = default;

WaitingOrderRes::~WaitingOrderRes() = default;
