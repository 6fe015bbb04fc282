#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Format.h"

// The picture of the difference that a failed frame of the running test leaves beside it; of all of them when `frame`
// is 0, the start of their names.
inline std::string differencePictureOf(int frame) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = engine::format("%s.%s.", test->test_suite_name(), test->name());
    return frame == 0 ? name : name + engine::format("frame-%d-difference.png", frame);
}
