#pragma once

#include "App/Util/WindowUtil.h"
#include "Engine/Core/Frame.h"

// The measures in which the table is laid out.
namespace screen {

inline float width() {
    return util::WindowUtil::sizeDevice.width;
}
inline float height() {
    return util::WindowUtil::sizeDevice.height;
}
inline engine::Vec2 center() {
    return util::WindowUtil::sizeDevice.center();
}

// A design length, stretched with the window's width, with its height, or with the lesser of the two.
inline float x(float design) {
    return design * util::WindowUtil::scaleX;
}
inline float y(float design) {
    return design * util::WindowUtil::scaleY;
}
inline float fit(float design = 1) {
    return design * util::WindowUtil::scaleFit;
}

inline engine::Vec2 stretched(engine::Vec2 design) {
    return {x(design.x), y(design.y)};
}

// The frame that opens a table, or ends a deal, is among its busiest, and the next ones are quiet. What nobody sees
// before a hand starts is made after this delay, or when it is first needed if that comes sooner.
inline constexpr float kQuietAfterOpening = 2 * engine::kFrameInterval;

}  // namespace screen
