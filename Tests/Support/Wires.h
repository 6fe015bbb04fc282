#pragma once

#include <gtest/gtest.h>

#include "Tools/Sandbox/Socket/Wire.h"

// A journey against the sandbox as it writes its messages, and against one that writes them as a server does that
// leaves out every field at its default. It ends the same either way.
inline constexpr sandbox::Wire kWires[]{sandbox::Wire::Whole, sandbox::Wire::LeavingOutDefaults};

inline std::string nameOfWire(const testing::TestParamInfo<sandbox::Wire>& wire) {
    return wire.param == sandbox::Wire::Whole ? "Whole" : "LeavingOutDefaults";
}

// A fixture whose constructor takes the wire, with the wire as the test's parameter.
template <class Fixture>
struct OnEitherWire : Fixture, testing::WithParamInterface<sandbox::Wire> {
    OnEitherWire() : Fixture(testing::WithParamInterface<sandbox::Wire>::GetParam()) {}
};
