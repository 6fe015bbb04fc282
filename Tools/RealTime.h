#pragma once

#include <valgrind/valgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

// Whether the program runs under the address sanitizer, which makes a round of a seeded test fifteen to thirty times
// slower.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderSanitizers = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kUnderSanitizers = true;
#else
inline constexpr bool kUnderSanitizers = false;
#endif
#else
inline constexpr bool kUnderSanitizers = false;
#endif

// How many times as long as a plain build this build takes for the same work: fifty times under valgrind, ten under
// the sanitizers.
inline double buildSlowness() {
    return RUNNING_ON_VALGRIND ? 50 : kUnderSanitizers ? 10 : 1;
}

// How many times as long as its own work this process takes to get it done on this machine: by the machine's load
// over the last minute against its cores, or by how long the main thread has waited for a core against how long it has
// run, whichever is more, and at least once.
inline double machineSlowness() {
    double slowness = 1;
    double load = 0;
    if (getloadavg(&load, 1) == 1)
        slowness = std::max(slowness, load / std::max(1U, std::thread::hardware_concurrency()));
    double ran = 0, waited = 0;
    if (std::ifstream("/proc/self/schedstat") >> ran >> waited && ran > 0)
        slowness = std::max(slowness, 1 + waited / ran);
    return slowness;
}

// How long this thread has run and waited for a core to run on, all told: of the real time that passes, what it has not
// slept.
inline std::chrono::nanoseconds timeAwake() {
    std::int64_t ran = 0, waited = 0;
    std::ifstream("/proc/thread-self/schedstat") >> ran >> waited;
    return std::chrono::nanoseconds(ran + waited);
}

// How many times as long as a plain build on an idle machine this process may take for the same work here: the
// build's slowness by the machine's, up to thirty times, or the build's own if that is more. Looked at again each
// second.
inline double realTimeScale() {
    thread_local std::chrono::steady_clock::time_point lookedAt;
    thread_local double scale = 1;
    if (const auto now = std::chrono::steady_clock::now(); now - lookedAt > std::chrono::seconds(1)) {
        lookedAt = now;
        const double build = buildSlowness();
        scale = std::min(build * machineSlowness(), std::max(build, 30.0));
    }
    return scale;
}

// A wait of real time, given up after as long as it would take a plain build on an idle machine, made as long as it
// may take here: the bound is then reached only when what is waited for does not come.
template <class Rep, class Period>
std::chrono::milliseconds scaledToTheMachine(std::chrono::duration<Rep, Period> wait) {
    const auto scaled = std::chrono::duration<double, std::milli>(wait) * realTimeScale();
    return std::chrono::ceil<std::chrono::milliseconds>(scaled);
}
