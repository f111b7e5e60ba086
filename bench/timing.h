#pragma once
// Timing for the benchmarks: seconds on the monotonic clock, and the best of a few runs.
#include <algorithm>
#include <chrono>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double seconds_of(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// Best of a few runs of f, in seconds.
template <typename F>
double best_of(int runs, F f)
{
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        Clock::time_point t = Clock::now();
        f();
        best = std::min(best, seconds_of(t));
    }
    return best;
}

} // namespace bench
