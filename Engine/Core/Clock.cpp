/*
 * Keeps game time, which advance moves, and derives the wall time from the system clock or, after
 * stepFrom, from game time.
 */
#include "Engine/Core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

std::atomic<double> gameTime = 0;
std::atomic<bool> isStepped = false;
std::atomic<double> wallTimeAtZero = 0;

}  // namespace

double Clock::now() {
    return gameTime;
}

std::int64_t Clock::wallTime() {
    return wallTimeMs() / 1000;
}

std::int64_t Clock::wallTimeMs() {
    using namespace std::chrono;
    if (isStepped) return std::llround((wallTimeAtZero + gameTime) * 1000);
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::advance(double seconds) {
    gameTime += seconds;
}

void Clock::stepFrom(std::int64_t wallTime) {
    // Less the game time already passed: at 5 seconds, stepFrom(1000) stores 995, and wallTime()
    // gives 1000.
    wallTimeAtZero = static_cast<double>(wallTime) - gameTime;
    // Set last, so a thread that sees it also sees the new base.
    isStepped = true;
}

}  // namespace engine
