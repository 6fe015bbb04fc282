#pragma once

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Transform.h"

namespace engine {

// Turned pictures filtered bilinearly straight into an image, with the weights and rounding of the drawing library's
// own sampler and its way of holding positions in fixed point, and so with a few of its pixels a level or two apart
// from the library's where a position falls on the other side of a weight's step. The library walks every pixel of a
// turned picture through a general path; here four channels are weighed at once, two pixels at a time, and only
// where the picture reaches.

// A copy of the frame's pixels with a clear border one pixel wide all round, which is what a turned picture fades into
// at its edges.
std::shared_ptr<Image> withClearBorder(const SpriteFrame& frame);

// Draws a turned picture, given as withClearBorder() makes it, over the target at `alpha`, changing only pixels within
// `clip`. `map` leads from the picture's pixels (its top left at (0, 0), the border outside) to the target's.
void drawTurned(const Image& bordered, const Transform& map, std::uint8_t alpha, Image& target, const Rect& clip);

}  // namespace engine
