/*
 * Drives the engine's clock from elapsed seconds shared between this object and the source lambda,
 * so advance() moves time for both, and the destructor clears the source.
 */
#include "desktop/TourClock.h"

#include <cmath>

#include "platform/engine/Clock.h"

TourClock::TourClock() : m_startMilliseconds(tv::Clock::nowMilliseconds()) { install(); }

void TourClock::install() {
    tv::Clock::setSource([start = m_startMilliseconds, elapsed = m_elapsedSeconds] {
        return start + int64_t(std::llround(*elapsed * 1000.0));
    });
}

TourClock::~TourClock() { tv::Clock::setSource({}); }

void TourClock::advance(double seconds) {
    if (seconds > 0) *m_elapsedSeconds += seconds;
}

int64_t TourClock::nowMilliseconds() const { return tv::Clock::nowMilliseconds(); }
