/*
 * Lends an Image's pixels to cairo, whose objects are released by the deleters in the owning
 * pointers. Drawing therefore lands in the image directly, and its pixels must neither move nor be
 * freed while a surface or context uses them.
 */
#pragma once

#include <cairo.h>

#include <algorithm>
#include <memory>

#include "Engine/Graphics/Image.h"

namespace engine {

using CairoSurface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
using CairoContext = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

// A view of a frame's pixels, without a copy. Whatever of the area lies outside the image is left out.
inline CairoSurface surfaceOf(const Image& image, const Rect& area) {
    const int x = std::clamp<int>(area.x, 0, image.width), y = std::clamp<int>(area.y, 0, image.height);
    const int width = std::clamp<int>(area.width, 0, image.width - x),
              height = std::clamp<int>(area.height, 0, image.height - y);
    auto* first = const_cast<std::uint32_t*>(image.pixels.data()) + static_cast<std::size_t>(y) * image.width + x;
    // The stride is that of a whole image row, so each row of a narrower view starts in the right
    // place.
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(first), CAIRO_FORMAT_ARGB32, width,
                                                height, image.width * sizeof *first),
            cairo_surface_destroy};
}

inline CairoContext contextOn(Image& image) {
    // The context holds its own reference to the surface, which outlives the temporary pointer
    // here.
    return {cairo_create(surfaceOf(image, {{}, image.size()}).get()), cairo_destroy};
}

inline void setSourceColor(cairo_t* context, Color color) {
    cairo_set_source_rgba(context, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
}

}  // namespace engine
