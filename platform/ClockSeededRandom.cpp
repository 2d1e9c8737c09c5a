#include "ClockSeededRandom.h"

#include <chrono>

namespace platform {

void ClockSeededRandom::seedFromClock()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    engine_.seed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

double ClockSeededRandom::next()
{
    // 53 random bits scaled by 2^-53: uniform in [0, 1) and never 1, which
    // std::generate_canonical does not promise.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

} // namespace platform
