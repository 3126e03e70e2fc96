#pragma once

#include <cstdint>
#include <memory>

// The engine's clock while a tour plays: it starts at the wall-clock time of the start and moves
// only when the tour steps a frame, so a tour sees the same times on every run, however fast the
// machine. The wall clock comes back when the tour clock goes.
class TourClock {
public:
    TourClock();
    ~TourClock();
    TourClock(const TourClock&) = delete;
    TourClock& operator=(const TourClock&) = delete;

    // Makes this the engine's clock again (after the app's state was released).
    void install();
    void advance(double seconds);
    int64_t nowMilliseconds() const;

private:
    int64_t m_startMilliseconds = 0;
    // The clock source holds it too.
    std::shared_ptr<double> m_elapsedSeconds = std::make_shared<double>(0.0);
};
