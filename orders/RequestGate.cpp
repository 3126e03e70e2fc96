/*
 * Keeps the start time of the running request and measures its age against kGiveUpMs.
 */
#include "orders/RequestGate.h"

#include "app/GlobalUtils.h"

bool RequestGate::isRunning() const {
    return m_since && Sys_TimeDiff(Sys_GetTime(), *m_since) < kGiveUpMs;
}

bool RequestGate::tryPass() {
    if (isRunning()) return false;
    m_since = Sys_GetTime();
    return true;
}
