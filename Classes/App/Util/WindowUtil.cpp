/*
 * Measures the window and derives the stretch factors from its size.
 */
#include "App/Util/WindowUtil.h"

#include <algorithm>

#include "Engine/Scene/Stage.h"

namespace util {

void WindowUtil::initialize() {
    constexpr float kSixteenToTen = 0.625f;
    sizeDevice = engine::windowSize();
    scaleX = sizeDevice.width / sizeDesign.width;
    scaleY = sizeDevice.height / sizeDesign.height;
    // The smaller factor keeps the whole design inside the window: 1440 x 720 gives 1.125 and 1,
    // so 1.
    scaleFit = std::min(scaleX, scaleY);
    // Windows wider than 16:10 get the larger factor: 720 / 1280 is 0.5625 and gives 1.2, while
    // 768 / 1024 is 0.75 and gives 1.
    scaleExtra = sizeDevice.height / sizeDevice.width < kSixteenToTen ? 1.2f : 1.0f;
}

}  // namespace util
