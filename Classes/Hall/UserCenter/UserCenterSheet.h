#pragma once

#include "Hall/Navigation/TabbedPage.h"

inline constexpr Size kUserCenterSheet{1280, 634};

// A point of a user centre's sheet, measured down from its top edge.
inline Vec2 fromTop(float x, float depth) {
    return {x, kUserCenterSheet.height - tall(depth)};
}
