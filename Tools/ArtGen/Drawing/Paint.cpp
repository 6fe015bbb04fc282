/*
 * Reads colours and gradients from recipe text and makes them a context's source. Gradients are
 * built over a unit square, and a matrix then fits them to the box being painted. Text that cannot
 * be read is reported through the statement it came from.
 */
#include "Tools/ArtGen/Drawing/Paint.h"

#include <algorithm>

namespace artgen {
namespace {

// A gradient over the unit square.
Pattern makeGradient(const Statement& at, const std::string& direction) {
    if (direction == "down") return Pattern(cairo_pattern_create_linear(0, 0, 0, 1));
    if (direction == "across") return Pattern(cairo_pattern_create_linear(0, 0, 1, 0));
    if (direction == "diagonal") return Pattern(cairo_pattern_create_linear(0, 0, 1, 1));
    if (direction == "radial") return Pattern(cairo_pattern_create_radial(.5, .5, 0, .5, .5, .5));
    // The inner point lies up and to the left of the middle, so the first colour looks like light
    // falling on a ball.
    if (direction == "ball") return Pattern(cairo_pattern_create_radial(.36, .28, 0, .46, .44, .6));
    at.fail("'" + direction + "' is neither a colour nor a gradient (down, across, diagonal, radial, ball)");
}

}  // namespace

Color parseColor(const Statement& at, const std::string& text) {
    // "#0008" has four digits, one per channel, so its alpha is 8/15. Longer forms take two digits
    // per channel and divide by 255. Capital letters are rejected.
    const size_t digits = text.size() - 1;
    const bool isHex = text.starts_with('#') && text.find_first_not_of("0123456789abcdef", 1) == std::string::npos;
    if (!isHex || (digits != 3 && digits != 4 && digits != 6 && digits != 8)) {
        at.fail("'" + text + "' is not a colour");
    }
    const size_t step = digits > 4 ? 2 : 1;
    const auto channel = [&](size_t index) {
        // Without alpha digits the colour is opaque.
        if (index * step >= digits) return 1.0;
        return std::stoi(text.substr(1 + index * step, step), nullptr, 16) / (step == 2 ? 255.0 : 15.0);
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void setColor(cairo_t* cr, const Color& color) {
    cairo_set_source_rgba(cr, color.red, color.green, color.blue, color.alpha);
}

void setPaint(cairo_t* cr, const Statement& at, const std::string& paint, const Box& box) {
    auto stops = split(paint, ',');
    // A direction needs at least one colour after it, since a single part is read as a colour.
    if (stops.size() == 1) return setColor(cr, parseColor(at, paint));

    const bool namesDirection = !stops[0].starts_with('#');
    const Pattern gradient = makeGradient(at, namesDirection ? stops[0] : "down");
    if (namesDirection) stops.erase(stops.begin());
    for (size_t i = 0; i < stops.size(); ++i) {
        const auto parts = split(stops[i], '@');
        const Color color = parseColor(at, parts[0]);
        // Three stops without "@" lie at 0, .5 and 1. The lower limit of 1 avoids dividing by zero
        // when there is one stop.
        const double evenOffset = double(i) / double(std::max<size_t>(stops.size() - 1, 1));
        const double offset = parts.size() > 1 ? at.toNumber(parts[1]) : evenOffset;
        cairo_pattern_add_color_stop_rgba(gradient.get(), offset, color.red, color.green, color.blue, color.alpha);
    }
    // A pattern's matrix leads from drawing coordinates to the pattern: in a box at x 100 with
    // width 50, x 125 becomes .5. The minimum of .01 covers flat boxes such as that of a straight
    // line.
    cairo_matrix_t toUnitSquare;
    cairo_matrix_init_scale(&toUnitSquare, 1 / std::max(box.width, .01), 1 / std::max(box.height, .01));
    cairo_matrix_translate(&toUnitSquare, -box.x, -box.y);
    cairo_pattern_set_matrix(gradient.get(), &toUnitSquare);
    cairo_set_source(cr, gradient.get());
}

}  // namespace artgen
