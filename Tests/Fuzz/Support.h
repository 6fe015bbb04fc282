#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// What every target sets up once: a data folder of its own, the rendered resources, a stepped clock, a fixed seed and
// a quiet log (ZOZI_TEST_LOG=1 shows it).
void prepare();

// Keeps the input that is being tried, for stop().
void tryInput(const std::uint8_t* data, std::size_t size);

// A fault that the game survives is still a finding: the run stops on it, and keeps the input.
void stopOnFaults();

// Ends the program at once, and writes the input as "fault-<hash>" into the working folder: the game's own crash
// handler stands between an abort and the fuzzer, which would keep it otherwise.
[[noreturn]] void stop(const std::string& why);

}  // namespace fuzz
