#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// How long a sound plays: its sample frames at the rate they were made at.
struct SoundLength {
    std::uint64_t frames = 0;
    std::uint32_t rate = 0;

    // The bytes that it takes decoded into a stream of that rate, channels and bytes a sample.
    std::uint64_t decodedBytes(std::uint32_t toRate, int channels, int bytesPerSample) const;
};

// Read from the headers of a wave or an MPEG audio file alone, before anything is decoded; none for a file of another
// kind, or one whose length its headers do not tell.
std::optional<SoundLength> soundLengthOf(const std::string& path);

}  // namespace engine
