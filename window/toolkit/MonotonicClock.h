#pragma once

#include <chrono>
#include <functional>

// Monotonic time since an arbitrary origin: what the toolkit keeps its timing
// by. Tests hand in a simulated one.
using MonotonicClock = std::function<std::chrono::nanoseconds()>;

inline std::chrono::nanoseconds MonotonicNow()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}
