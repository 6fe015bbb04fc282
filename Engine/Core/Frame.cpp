/*
 * Splits a frame into the work before drawing and the clean-up after it; stepFrame() runs both
 * back to back, and stepFor() repeats that.
 */
#include "Engine/Core/Frame.h"

#include <chrono>
#include <cmath>

#include "Engine/Core/Clock.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TimeTick.h"
#include "Engine/Scene/Action.h"
#include "Engine/Text/Label.h"

namespace engine {
namespace {

// A frame whose own work took less than this has room for a glyph drawn ahead.
constexpr std::chrono::microseconds kQuietFrameWork{100};

std::uint64_t finishedFrames = 0;

}  // namespace

void advanceFrame(float elapsed) {
    const bool hasWorkAhead = hasGlyphsAhead();
    // The empty time point is never compared, because the check at the end tests the same flag
    // first.
    const auto began = hasWorkAhead ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
    Clock::advance(elapsed);
    MainQueue::run();
    runActions(elapsed);
    TimeTick::runTimers(elapsed);
    if (hasWorkAhead && std::chrono::steady_clock::now() - began < kQuietFrameWork) drawAGlyphAhead();
}

void finishFrame() {
    // Destructors that run here still see the old count of finished frames.
    Ref::collect();
    ++finishedFrames;
}

std::uint64_t framesFinished() {
    return finishedFrames;
}

void stepFrame(float elapsed) {
    advanceFrame(elapsed);
    finishFrame();
}

void stepFor(float seconds) {
    // Rounds to the nearest whole frame: 0.5 seconds make 30 frames, 0.005 make none.
    for (long frames = std::lround(seconds / kFrameInterval); frames > 0; --frames) stepFrame();
}

}  // namespace engine
