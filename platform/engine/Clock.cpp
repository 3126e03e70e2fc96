/*
 * Reads time from a replaceable source and falls back on the system clock when that is empty.
 */
#include "platform/engine/Clock.h"

#include <chrono>

#include "platform/engine/ProcessState.h"

namespace tv {
namespace {

Clock::Source& currentSource() {
    static Clock::Source source;
    return source;
}

}  // namespace

int64_t Clock::nowMilliseconds() {
    if (currentSource()) return currentSource()();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double Clock::nowSeconds() { return static_cast<double>(nowMilliseconds()) / 1000.0; }

void Clock::setSource(Source source) {
    // Registers a reset that empties the source; the reset passes an empty source itself, so it
    // registers nothing further.
    if (source) ProcessState::addReset("Clock", [] { setSource({}); });
    currentSource() = std::move(source);
}

}  // namespace tv
