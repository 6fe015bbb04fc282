#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// What every target sets up once: a data folder of its own, the rendered resources, a stepped clock, a fixed seed and
// a quiet log (ZOZI_TEST_LOG=1 shows it).
void prepare();

// A fault that the game survives is still a finding: the run stops on it, and keeps the input.
void stopOnFaults();

// Ends the program at once, without the clean-up that a fuzzing process skips anyway.
[[noreturn]] void stop(const std::string& why);

}  // namespace fuzz
