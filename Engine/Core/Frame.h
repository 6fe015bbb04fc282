#pragma once

namespace engine {

inline constexpr float kFrameInterval = 1.0f / 60;

// One frame of everything but drawing: the clock moves, posted work runs, then actions, then timers, and whatever lost
// its last owner is freed. A frame that had little to do then draws a glyph asked for ahead.
void stepFrame(float elapsed = kFrameInterval);

// Steps whole frames until `seconds` have passed.
void stepFor(float seconds);

}  // namespace engine
