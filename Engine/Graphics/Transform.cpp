/*
 * Builds, composes and inverts affine maps. Inversion relies on composition: it inverts the linear
 * part and applies the opposite translation before it.
 */
#include "Engine/Graphics/Transform.h"

#include <algorithm>
#include <numbers>

namespace engine {

Transform Transform::rotation(float degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    // Quarter turns come out exact, so that they stay on whole pixels.
    const auto exact = [](double value) { return static_cast<float>(std::abs(value) < 1e-9 ? 0 : value); };
    const float cosine = exact(std::cos(radians));
    const float sine = exact(std::sin(radians));
    // Fields run xx, yx, xy, yy, so 90 degrees sends (1, 0) to (0, -1).
    return {cosine, -sine, sine, cosine, 0, 0};
}

Transform Transform::operator*(const Transform& inner) const {
    // The inner offset goes through the whole outer map: scaling by 2 after a translation of 3
    // moves by 6.
    const Vec2 origin = (*this)({inner.dx, inner.dy});
    return {xx * inner.xx + xy * inner.yx,
            yx * inner.xx + yy * inner.yx,
            xx * inner.xy + xy * inner.yy,
            yx * inner.xy + yy * inner.yy,
            origin.x,
            origin.y};
}

Rect Transform::boundsOf(const Rect& rect) const {
    const auto& map = *this;
    const Vec2 a = map(rect.origin()), b = map({rect.right(), rect.y});
    const Vec2 c = map({rect.x, rect.top()}), d = map({rect.right(), rect.top()});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right - left, top - bottom};
}

std::optional<Transform> Transform::inverse() const {
    const float determinant = xx * yy - xy * yx;
    // Besides zero, this refuses NaN, infinite and subnormal determinants, which would ruin the
    // divisions below.
    if (!std::isnormal(determinant)) return std::nullopt;
    const Transform linear{yy / determinant, -yx / determinant, -xy / determinant, xx / determinant};
    return linear * translation({-dx, -dy});
}

}  // namespace engine
