#pragma once

#include <functional>

namespace tv {
class Node;
}  // namespace tv

// The 60-second wait after an SMS code was asked for, ticking once a second on the owner's
// scheduler (the engine's clock); leaving the screen stops it with the owner's timers.
class SmsCountdown {
public:
    static constexpr int kSeconds = 60;
    static constexpr const char* kTimer = "onTimer";
    using Tick = std::function<void(int secondsLeft)>;

    explicit SmsCountdown(tv::Node& owner) : m_owner(owner) {}

    // `onTick` hears every second left above 0, `onDone` the end.
    void start(Tick onTick, std::function<void()> onDone);
    // Stops a countdown that runs; the seconds become 0.
    void stop();
    int secondsLeft() const { return m_seconds; }
    bool isRunning() const { return m_seconds > 0; }

private:
    void tick();

    tv::Node& m_owner;
    int m_seconds = 0;
    Tick m_onTick;
    std::function<void()> m_onDone;
};
