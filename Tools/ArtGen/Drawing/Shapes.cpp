/*
 * Turns the arguments of drawing commands into segments of the cairo context's current path, and
 * leaves filling and stroking to the caller. Rectangles are first reduced to a box and four corner
 * radii, while paths are read word by word, with `traceSegment` reporting how many numbers it used
 * so that `tracePath` can find the next segment. Since y points down, angles grow clockwise on the
 * picture.
 */
#include "Tools/ArtGen/Drawing/Shapes.h"

#include "Tools/ArtGen/Drawing/Paint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr double kPi = std::numbers::pi;

Box rectBox(const Statement& rect) {
    if (rect.arguments.size() > 1) return {rect.number(0), rect.number(1), rect.number(2), rect.number(3)};
    // One argument is an inset from every side of the frame: in a frame of 100 by 60, `5` gives
    // the box 5, 5, 90, 50.
    const double inset = rect.number(0, 0);
    return {inset, inset, rect.frameWidth - 2 * inset, rect.frameHeight - 2 * inset};
}

// Clockwise from the top left.
std::array<double, 4> cornerRadii(const Statement& rect, const Box& box) {
    const auto given = split(rect.option("r", "0"), ',');
    const double limit = std::max(std::min(box.width, box.height) / 2, 0.);
    std::array<double, 4> radii{};
    // Fewer than four radii repeat, so `8` rounds every corner and `8,0` alternates. The limit of
    // half the shorter side keeps neighbouring arcs from overlapping.
    for (size_t i = 0; i < radii.size(); ++i) radii[i] = std::clamp(rect.toNumber(given[i % given.size()]), 0., limit);
    return radii;
}

void quadraticTo(cairo_t* cr, double controlX, double controlY, double x, double y) {
    double startX = 0, startY = 0;
    cairo_get_current_point(cr, &startX, &startY);
    // Cairo has cubic curves only. The same curve as a cubic has its controls two thirds of the
    // way from each end to the quadratic one: from 0 to 6 with control 3 they are 2 and 4.
    cairo_curve_to(cr, (startX + 2 * controlX) / 3, (startY + 2 * controlY) / 3, (x + 2 * controlX) / 3,
                   (y + 2 * controlY) / 3, x, y);
}

// Adds one segment whose numbers start at argument `first`, and returns how many it took.
size_t traceSegment(cairo_t* cr, const Statement& path, char kind, size_t first) {
    const auto n = [&](size_t i) { return path.number(first + i); };
    switch (kind) {
        case 'M': cairo_move_to(cr, n(0), n(1)); return 2;
        case 'L': cairo_line_to(cr, n(0), n(1)); return 2;
        case 'Q': quadraticTo(cr, n(0), n(1), n(2), n(3)); return 4;
        case 'C': cairo_curve_to(cr, n(0), n(1), n(2), n(3), n(4), n(5)); return 6;
        case 'A': cairo_arc(cr, n(0), n(1), n(2), n(3) * kPi / 180, n(4) * kPi / 180); return 5;
        default: path.fail(std::string("the segment '") + kind + "' is none of M, L, Q, C, A, Z");
    }
}

}  // namespace

void traceRect(cairo_t* cr, const Statement& rect) {
    const Box box = rectBox(rect);
    const auto r = cornerRadii(rect, box);
    const double right = box.x + box.width, bottom = box.y + box.height;
    // The straight sides need no calls, because cairo_arc draws a line from the current point to
    // the start of its arc.
    cairo_arc(cr, box.x + r[0], box.y + r[0], r[0], kPi, 1.5 * kPi);
    cairo_arc(cr, right - r[1], box.y + r[1], r[1], 1.5 * kPi, 2 * kPi);
    cairo_arc(cr, right - r[2], bottom - r[2], r[2], 0, .5 * kPi);
    cairo_arc(cr, box.x + r[3], bottom - r[3], r[3], .5 * kPi, kPi);
    cairo_close_path(cr);
}

void tracePath(cairo_t* cr, const Statement& path) {
    char kind = 'L';
    for (size_t next = 0; next < path.arguments.size();) {
        const std::string& word = path.text(next);
        if (word.size() == 1 && std::isupper(uint8_t(word[0]))) {
            kind = word[0];
            ++next;
            if (kind == 'Z') cairo_close_path(cr);
            continue;
        }
        next += traceSegment(cr, path, kind, next);
        // More pairs after a move are lines, so `M 0 0 10 0 10 10` draws two.
        if (kind == 'M') kind = 'L';
    }
}

void traceEllipse(cairo_t* cr, double radiusX, double radiusY) {
    if (radiusX <= 0 || radiusY <= 0) return;
    // Points are transformed as they are added, so the ellipse stays when the scale is undone, and
    // a later stroke keeps an even width.
    const SavedState saved(cr);
    cairo_scale(cr, radiusX, radiusY);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
}

void traceStar(cairo_t* cr, const Statement& star) {
    const int corners = 2 * int(star.number(0));
    for (int i = 0; i < corners; ++i) {
        // Argument 1 is the radius of even corners and argument 2 that of odd ones. A star of 5
        // has 10 corners, 36 degrees apart, the first straight up.
        const double radius = star.number(1 + i % 2);
        cairo_line_to(cr, radius * std::sin(2 * kPi * i / corners), -radius * std::cos(2 * kPi * i / corners));
    }
    cairo_close_path(cr);
}

}  // namespace artgen
