#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// How long a sound plays, and how its samples come out of the file: its sample frames at the rate they were made at.
struct SoundLength {
    // Samples that a wave's loader gives, which the mixer then converts to the device's; other files are decoded
    // straight to the device's.
    enum class Samples { AsTheDevice, Unsigned8, Signed16, Signed32, Float32 };

    std::uint64_t frames = 0;
    std::uint32_t rate = 0;
    Samples samples = Samples::AsTheDevice;
    int channels = 0;
    // The most frames that its decoder hands on at once, which are converted beside what the mixer holds; 0 where
    // the pieces are small.
    std::uint32_t framesAtOnce = 0;
    // The streams that it plays one after the other, for each of which the decoder keeps what it read of its headers.
    std::uint32_t streams = 1;

    // The most that the mixer holds for the sound, decoded for a device of that rate, SDL sample format and channels,
    // while it decodes it and after; none where it cannot be converted for the device.
    std::optional<std::uint64_t> bytesHeldDecoded(int toRate, std::uint16_t toFormat, int toChannels) const;
};

// Read from the headers of a wave, AIFF, MPEG audio, Ogg Vorbis or Opus, or FLAC file alone, before anything is
// decoded; none for a file of another kind, or one whose length its headers do not tell.
std::optional<SoundLength> soundLengthOf(const std::string& path);

// Why a sound is not decoded at all where its decoder may hold `ceiling` bytes, or null where it may be: a cheap first
// check before a decoder is asked. Comments longer than an eighth of the ceiling refuse it; so does a file whose
// headers do not tell its `length` (as soundLengthOf read it) that holds more than any sound: one larger than half the
// ceiling, or an Ogg stream, which tells its length unless it has more links than any sound.
const char* refusalOfSound(const std::string& path, const std::optional<SoundLength>& length, std::uint64_t ceiling);

}  // namespace engine
