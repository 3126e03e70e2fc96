#pragma once

#include <cstdint>
#include <functional>

namespace tv {

// Wall-clock time. Tests replace the source with a clock of their own.
class Clock {
public:
    using Source = std::function<int64_t()>;  // milliseconds since the epoch

    static int64_t nowMilliseconds();
    static double nowSeconds();

    // An empty source restores the wall clock.
    static void setSource(Source source);
};

}  // namespace tv
