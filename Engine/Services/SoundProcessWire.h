#pragma once

#include <cstdint>

// What the client and the program that decodes a guest's sounds say to each other. The program is started as
//   zozi-sounds effects RATE FORMAT CHANNELS     its input and output one socket of packets
//   zozi-sounds music RATE FORMAT CHANNELS LOOPS CEILING
//                                                its input the track's file, its output a pipe of samples
// and ends when its input ends. Samples are always of the device's rate, format and channels.
namespace engine::soundwire {

inline constexpr const char* kProgram = "zozi-sounds";

// Asks for one effect, its file handed beside it: decoded whole, within `ceiling` bytes of memory more than the
// program held before and `cpuSeconds` of processor time.
struct Request {
    std::uint64_t ceiling = 0;
    std::uint32_t cpuSeconds = 0;
    std::uint32_t reserved = 0;
};

// The answer to a request: with `Decoded`, a sealed file of memory of `bytes` samples is handed beside it.
enum class Status : std::uint32_t { Decoded = 1, Refused = 2 };
struct Reply {
    Status status = Status::Refused;
    std::uint32_t reserved = 0;
    std::uint64_t bytes = 0;
    // Why it was refused, ending in a zero.
    char why[112] = {};
};

// Beside what the program holds once ready, what a decoder may take for its own state as it decodes: tables, buffers
// and the comments it copies.
inline constexpr std::uint64_t kDecoderRoom = 8 << 20;

}  // namespace engine::soundwire
