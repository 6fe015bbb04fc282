/*
 * Computes the easing curves. The back, quadratic and quintic Out curves are their In curves
 * turned round, 1 - in(1 - t), so a change to an In curve changes its Out too.
 */
#include <cmath>
#include <numbers>

#include "Engine/Scene/Action.h"

namespace engine::ease {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kOvershoot = 1.70158f;

}  // namespace

float sineIn(float t) {
    return 1 - std::cos(t * kQuarterTurn);
}

float sineOut(float t) {
    return std::sin(t * kQuarterTurn);
}

float sineInOut(float t) {
    return (1 - std::cos(2 * t * kQuarterTurn)) / 2;
}

float backIn(float t) {
    // Dips below 0 at first, to about -0.1 near t = 0.42, before it climbs to 1.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float backOut(float t) {
    return 1 - backIn(1 - t);
}

float quadraticIn(float t) {
    return t * t;
}

float quadraticOut(float t) {
    return 1 - quadraticIn(1 - t);
}

float quinticIn(float t) {
    return std::pow(t, 5.0f);
}

float quinticOut(float t) {
    return 1 - quinticIn(1 - t);
}

float exponentialOut(float t) {
    return 1 - std::exp2(-10 * t);
}

Ease in(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

Ease out(float rate) {
    // Takes the root, not the curve turned round: out(2) maps 0.25 to 0.5, where quadraticOut
    // gives 0.4375.
    return in(1 / rate);
}

Ease inOut(float rate) {
    return [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; };
}

}  // namespace engine::ease
