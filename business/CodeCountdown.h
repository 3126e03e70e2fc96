#pragma once

#include <functional>
#include <string>

#include "platform/engine/RefPtr.h"
#include "platform/ui/Widget.h"

namespace tv {
class Node;
}  // namespace tv

// The wait of an SMS-code button: untouchable for 60 s while its text counts "59秒" down to
// "1秒", then "获取验证码" and touchable again. The timer belongs to the screen that owns the
// countdown and stops with it.
class CodeCountdown {
public:
    static constexpr int kSeconds = 60;
    static constexpr float kTickSeconds = 1.0f;
    static constexpr const char* kIdleText = "获取验证码";
    static constexpr const char* kSecondsSuffix = "秒";

    using ShowText = std::function<void(const std::string& text)>;

    CodeCountdown(tv::Node& owner, std::string timerKey);

    void start(tv::Widget* button, ShowText show);
    void stop();
    bool isRunning() const { return m_secondsLeft > 0; }
    int secondsLeft() const { return m_secondsLeft; }

    // "N秒".
    static std::string countText(int seconds);

private:
    void onTimer();

    tv::Node& m_owner;
    std::string m_timerKey;
    tv::RefPtr<tv::Widget> m_button;
    ShowText m_show;
    int m_secondsLeft = 0;
};
