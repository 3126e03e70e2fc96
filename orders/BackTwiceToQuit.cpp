/*
 * Keeps the time of the last press and ends the application when the next one follows soon enough.
 */
#include "orders/BackTwiceToQuit.h"

#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/Log.h"

bool BackTwiceToQuit::press() {
    const uint32_t now = Sys_GetTime();
    if (m_lastPress) {
        const uint32_t elapsed = Sys_TimeDiff(now, *m_lastPress);
        tv::Log::info("dex time = %u", elapsed);
        // Inclusive: 8000 ms still counts.
        if (elapsed <= kWithinMs) {
            m_lastPress.reset();
            tv::Director::getInstance()->end();
            return true;
        }
    }
    // A late press starts a new pair: of presses at 0, 9000 and 12000 ms, the third one quits.
    m_lastPress = now;
    TipsManager::getInstance()->showFloatMsg(kMessage);
    return false;
}
