#pragma once

#include <optional>

#include "Engine/Core/Geometry.h"

namespace engine {

// An affine map: x' = xx * x + xy * y + dx, y' = yx * x + yy * y + dy.
struct Transform {
    float xx = 1, yx = 0, xy = 0, yy = 1, dx = 0, dy = 0;

    static Transform translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static Transform scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    // Degrees, clockwise.
    static Transform rotation(float degrees);

    bool operator==(const Transform&) const = default;
    Vec2 operator()(Vec2 p) const { return {xx * p.x + xy * p.y + dx, yx * p.x + yy * p.y + dy}; }
    // First `inner`, then this.
    Transform operator*(const Transform& inner) const;

    Rect boundsOf(const Rect& rect) const;
    // None when the map flattens the plane.
    std::optional<Transform> inverse() const;
    bool isAxisAligned() const { return xy == 0 && yx == 0; }
};

}  // namespace engine
