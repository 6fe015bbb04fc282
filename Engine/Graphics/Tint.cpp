/*
 * Recolours pixels with integer channel arithmetic. A tinted copy is first painted through Cairo
 * and then rewritten pixel by pixel, so the frame's own image stays as it was.
 */
#include "Engine/Graphics/Tint.h"

#include "Engine/Graphics/Cairo.h"

namespace engine {

Color multiplied(Color a, Color b) {
    // Truncates: 255 by 255 gives 255, while 128 by 128 gives 64.
    const auto times = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b), times(a.a, b.a)};
}

Color grayed(Color color) {
    const auto level = static_cast<std::uint8_t>((299 * color.r + 587 * color.g + 114 * color.b) / 1000);
    return {level, level, level, color.a};
}

std::shared_ptr<Image> tinted(const SpriteFrame& frame, Color tint, bool isGray) {
    auto copy = std::make_shared<Image>(frame.area.width, frame.area.height);
    const auto context = contextOn(*copy);
    cairo_set_source_surface(context.get(), surfaceOf(*frame.image, frame.area).get(), 0, 0);
    cairo_paint(context.get());

    for (auto& pixel : copy->pixels) {
        const auto channel = [pixel](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
        Color color = multiplied({channel(16), channel(8), channel(0)}, tint);
        if (isGray) color = grayed(color);
        // Alpha is carried over from the painted pixel, so the tint's own alpha has no effect on
        // the copy.
        pixel = (pixel & 0xff000000) | color.r << 16 | color.g << 8 | color.b;
    }
    return copy;
}

}  // namespace engine
