#pragma once

#include "App/Framework/View.h"

inline constexpr float kFlightSeconds = 0.3f;

// How a side game grows out of its button on the table, and shrinks back into it.
inline Action flyTo(Vec2 position, float scale) {
    return act::spawn(act::moveTo(kFlightSeconds, position).eased(ease::exponentialOut),
                      act::scaleTo(kFlightSeconds, scale).eased(ease::exponentialOut));
}
