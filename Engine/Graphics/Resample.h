#pragma once

#include <array>
#include <span>
#include <vector>

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Transform.h"

namespace engine {

// Turned pictures filtered bilinearly straight into an image, with the weights and rounding of the drawing library's
// own sampler and its way of holding positions in fixed point, and so with a few of its pixels a level or two apart
// from the library's where a position falls on the other side of a weight's step. The library walks every pixel of a
// turned picture through a general path; here four channels are weighed at once, two, four or eight pixels at a
// time, and only where the picture reaches.

// A copy of a frame's pixels with a clear border one pixel wide all round, which is what a turned picture fades into at
// its edges; and, worked out once, where its samples may weigh a pixel that is not clear.
struct BorderedPicture : Image {
    using Image::Image;

    // A convex outline, in the frame's pixels from its top left, of the filter's corners whose four pixels are not all
    // clear. A sample outside it is clear and leaves its pixel as it was, so the rows of a glow need not reach into its
    // clear corners. Empty where none was worked out, as for a wholly clear picture, and then rows are sampled whole.
    std::vector<std::array<double, 2>> outline;
};

std::shared_ptr<BorderedPicture> withClearBorder(const SpriteFrame& frame);

// The widths of vector that the sampler can weigh pixels with: two pixels at a time, four, or eight. Each gives the
// same pixels; the widest that the processor offers is taken.
enum class SamplerWidth { TwoPixels, FourPixels, EightPixels };

// Those that this processor offers, the narrowest first.
std::span<const SamplerWidth> samplerWidthsOffered();

// Draws a turned picture, given as withClearBorder() makes it, over the target at `alpha`, changing only pixels within
// `clip`. `map` leads from the picture's pixels (its top left at (0, 0), the border outside) to the target's.
void drawTurned(const BorderedPicture& bordered, const Transform& map, std::uint8_t alpha, Image& target,
                const Rect& clip);
// The same with vectors of the given width, which the processor must offer.
void drawTurned(const BorderedPicture& bordered, const Transform& map, std::uint8_t alpha, Image& target,
                const Rect& clip, SamplerWidth width);

}  // namespace engine
