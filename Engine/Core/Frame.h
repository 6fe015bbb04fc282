#pragma once

#include <cstdint>

namespace engine {

inline constexpr float kFrameInterval = 1.0f / 60;

// A frame's work before its drawing: the clock moves, posted work runs, then actions, then timers. A frame that had
// little to do then draws a glyph asked for ahead.
void advanceFrame(float elapsed = kFrameInterval);
// A frame's work once its picture is shown: whatever lost its last owner during the frame is freed. Nothing runs
// between the two, so what is freed is heard by no one, and freeing a screen that closed never delays the next one's
// picture.
void finishFrame();
// How many frames have finished: what runs between two finishes, input included, is one frame's work.
std::uint64_t framesFinished();
// Both, for a frame that is not drawn.
void stepFrame(float elapsed = kFrameInterval);

// Steps whole frames until `seconds` have passed.
void stepFor(float seconds);

}  // namespace engine
