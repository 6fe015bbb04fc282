#pragma once

#include "Engine/Core/Geometry.h"

namespace util {

// The factors that stretch the 1280 x 720 design to the window. They are fixed at start-up.
struct WindowUtil {
    static void initialize();

    static constexpr engine::Size sizeDesign{1280, 720};
    static inline engine::Size sizeDevice = sizeDesign;
    static inline float scaleX = 1;
    static inline float scaleY = 1;
    static inline float scaleFit = 1;
    static inline float scaleExtra = 1.2f;
};

}  // namespace util
