/*
 * Supplies small value types for positions, sizes, rectangles and colours, with coordinates held
 * as floats. Vec2 and Size do the arithmetic, and Rect is built from the two and splits back into
 * them. A rectangle's right and top edges and its center are computed on request, so changing a
 * field cannot leave them stale.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>

namespace engine {

// Lets one call mix number types, as in Vec2{3, 0.5f}, where braces would otherwise refuse a
// narrowing conversion.
template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

// A point or an offset. The origin is at the bottom left and y grows upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // A float holds whole numbers exactly up to 16777216; larger ones may be rounded.
    constexpr Vec2(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // The divisor is not checked: dividing by zero gives infinity or NaN.
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    // Compares exactly, without a tolerance, so results of different calculations may differ in
    // the last bit.
    constexpr bool operator==(const Vec2&) const = default;

    // The vector {3, 4} has length 5. hypot also avoids overflow when squaring large coordinates.
    float length() const { return std::hypot(x, y); }
};

// Negative sides are allowed here; Rect::isEmpty() is what treats them as empty.
struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    // Relative to the size's own corner: {200, 100} gives {100, 50}. Rect::center() adds the
    // origin.
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    // The point at a fraction of the width and of the height, such as an Anchor.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
};

// The origin is the bottom left corner as long as neither side is negative.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : Rect(Vec2{x, y}, Size{width, height}) {}
    constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    // All four edges belong to the rectangle: {0, 0, 10, 10} contains {10, 10}. Without the test
    // for emptiness, a rectangle of zero width would contain the points on its line.
    constexpr bool contains(Vec2 p) const {
        return !isEmpty() && p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
    }
    // Touching is not enough: {0, 0, 10, 10} and {10, 0, 10, 10} share an edge, and 10 < 10 fails.
    // Emptiness is not tested, so a rectangle of zero width strictly inside another does intersect
    // it.
    constexpr bool intersects(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.top() && other.y < top();
    }
};

// White and opaque by default, so a color given as three values is opaque.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{255, 255, 255};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Green{0, 255, 0};
inline constexpr Color Blue{0, 0, 255};
inline constexpr Color Yellow{255, 255, 0};
inline constexpr Color Orange{255, 127, 0};
inline constexpr Color Gray{166, 166, 166};
inline constexpr Color Transparent{0, 0, 0, 0};
}  // namespace Colors

namespace Anchor {
// These are fractions for Size::at(): in a size of {200, 100}, Center is {100, 50} and TopRight is
// {200, 100}.
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5, 0};
inline constexpr Vec2 BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5};
inline constexpr Vec2 Center{0.5, 0.5};
inline constexpr Vec2 Right{1, 0.5};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5, 1};
inline constexpr Vec2 TopRight{1, 1};
}  // namespace Anchor

}  // namespace engine
