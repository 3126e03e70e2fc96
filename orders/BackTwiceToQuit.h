#pragma once

#include <cstdint>
#include <optional>

// The back key of a home screen: a press within 8000 ms of the one before ends the
// application; any other press shows the message and starts the wait again. Times are readings
// of Sys_GetTime, compared through their unsigned difference, so a wrapped clock does not stop
// the second press from counting.
class BackTwiceToQuit {
public:
    static constexpr uint32_t kWithinMs = 8000;
    static constexpr const char* kMessage = "连续按2次返回键将退出应用";

    // True when this press ended the application.
    bool press();
    void forget() { m_lastPress.reset(); }

private:
    std::optional<uint32_t> m_lastPress;
};
