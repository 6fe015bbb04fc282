#pragma once

#include <cstdint>

namespace engine {

// The one source of time. It may be read from any thread.
class Clock {
public:
    // 2024-03-10 20:30:00 in Beijing: where stepped runs start unless they choose a date.
    static constexpr std::int64_t kSampleWallTime = 1710073800;

    // Seconds of game time; it moves with the frames.
    static double now();
    // Seconds and milliseconds since 1970.
    static std::int64_t wallTime();
    static std::int64_t wallTimeMs();

    static void advance(double seconds);
    // From now on the wall time starts at `wallTime` and moves only with the frames.
    static void stepFrom(std::int64_t wallTime);
};

}  // namespace engine
