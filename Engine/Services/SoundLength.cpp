#include "Engine/Services/SoundLength.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

// Reads a file through a window of its bytes, so that walking a long file holds little of it at a time.
class FileWindow {
public:
    explicit FileWindow(const std::string& path) : m_file(path, std::ios::binary) {
        m_file.seekg(0, std::ios::end);
        m_size = m_file ? static_cast<std::uint64_t>(m_file.tellg()) : 0;
    }

    std::uint64_t size() const { return m_size; }

    // The bytes from `at` on, at least `count` of them, or null past the end.
    const unsigned char* at(std::uint64_t at, std::size_t count) {
        if (at + count > m_size) return nullptr;
        if (at < m_start || at + count > m_start + m_bytes.size()) {
            m_bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kWindow, m_size - at)));
            m_file.clear();
            m_file.seekg(static_cast<std::streamoff>(at));
            if (!m_file.read(reinterpret_cast<char*>(m_bytes.data()), static_cast<std::streamsize>(m_bytes.size())))
                return nullptr;
            m_start = at;
        }
        return m_bytes.data() + (at - m_start);
    }

private:
    static constexpr std::uint64_t kWindow = 1 << 20;
    std::ifstream m_file;
    std::uint64_t m_size = 0;
    std::uint64_t m_start = 0;
    std::vector<unsigned char> m_bytes;
};

std::uint32_t little(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count; i-- > 0;) value = value << 8 | bytes[i];
    return value;
}

constexpr std::uint16_t kPcm = 1, kMsAdpcm = 2, kFloat = 3, kALaw = 6, kMuLaw = 7, kImaAdpcm = 0x11,
                        kExtensible = 0xfffe;

// A RIFF wave: its format chunk and then its data chunk.
std::optional<SoundLength> waveLength(FileWindow& file) {
    std::uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0, framesPerBlock = 0;
    std::uint32_t rate = 0;
    for (std::uint64_t at = 12; const unsigned char* chunk = file.at(at, 8);) {
        const std::uint32_t size = little(chunk + 4, 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            const unsigned char* fmt = file.at(at + 8, std::min<std::uint32_t>(size, 40));
            if (!fmt || size < 16) return std::nullopt;
            format = static_cast<std::uint16_t>(little(fmt, 2));
            channels = static_cast<std::uint16_t>(little(fmt + 2, 2));
            rate = little(fmt + 4, 4);
            blockAlign = static_cast<std::uint16_t>(little(fmt + 12, 2));
            bits = static_cast<std::uint16_t>(little(fmt + 14, 2));
            if (format == kExtensible && size >= 26) format = static_cast<std::uint16_t>(little(fmt + 24, 2));
            if (size >= 20) framesPerBlock = static_cast<std::uint16_t>(little(fmt + 18, 2));
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (rate == 0 || blockAlign == 0) return std::nullopt;
            const std::uint64_t bytes = std::min<std::uint64_t>(size, file.size() - (at + 8));
            if (channels == 0) return std::nullopt;
            // As the loader gives them: companded and compressed samples come out as 16 bits, 24 bits as 32.
            using Samples = SoundLength::Samples;
            switch (format) {
                case kPcm:
                    if (bits == 0 || bits > 32) return std::nullopt;
                    return SoundLength{bytes / blockAlign, rate,
                                       bits <= 8    ? Samples::Unsigned8
                                       : bits <= 16 ? Samples::Signed16
                                                    : Samples::Signed32,
                                       channels};
                case kFloat:
                    if (bits != 32) return std::nullopt;
                    return SoundLength{bytes / blockAlign, rate, Samples::Float32, channels};
                case kALaw:
                case kMuLaw: return SoundLength{bytes / blockAlign, rate, Samples::Signed16, channels};
                case kMsAdpcm:
                case kImaAdpcm:
                    return SoundLength{(bytes + blockAlign - 1) / blockAlign * framesPerBlock, rate, Samples::Signed16,
                                       channels};
                default: return std::nullopt;
            }
        }
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

// An MPEG audio frame's header, by its fields.
struct MpegFrame {
    std::uint32_t bytes = 0;
    std::uint32_t frames = 0;
    std::uint32_t rate = 0;
};

std::optional<MpegFrame> mpegFrameOf(const unsigned char* header) {
    if (header[0] != 0xff || (header[1] & 0xe0) != 0xe0) return std::nullopt;
    const int version = header[1] >> 3 & 3;  // 0: 2.5, 2: 2, 3: 1
    const int layer = 4 - (header[1] >> 1 & 3);
    const int bitrateIndex = header[2] >> 4;
    const int rateIndex = header[2] >> 2 & 3;
    const int padding = header[2] >> 1 & 1;
    // A free bitrate gives no length to a frame.
    if (version == 1 || layer == 4 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return std::nullopt;
    static constexpr std::array<std::array<int, 15>, 5> kKilobits{{
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // version 1, layer 1
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // version 1, layer 2
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // version 1, layer 3
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // versions 2, layer 1
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // versions 2, layers 2 and 3
    }};
    static constexpr std::array<std::uint32_t, 3> kRates{44100, 48000, 32000};
    const bool isFirstVersion = version == 3;
    const int table = isFirstVersion ? layer - 1 : layer == 1 ? 3 : 4;
    const std::uint32_t bitrate = static_cast<std::uint32_t>(kKilobits[table][bitrateIndex]) * 1000;
    const std::uint32_t rate = kRates[rateIndex] >> (isFirstVersion ? 0 : version == 2 ? 1 : 2);
    MpegFrame frame{.rate = rate};
    if (layer == 1) {
        frame.frames = 384;
        frame.bytes = (12 * bitrate / rate + padding) * 4;
    } else {
        frame.frames = layer == 3 && !isFirstVersion ? 576 : 1152;
        frame.bytes = frame.frames / 8 * bitrate / rate + padding;
    }
    return frame;
}

// A frame of a free bitrate, whose length only the next frame's header tells: a decoder plays it, but its length is
// not known before it is decoded.
bool isFreeFormat(const unsigned char* header) {
    const int version = header[1] >> 3 & 3;
    const int layer = 4 - (header[1] >> 1 & 3);
    return header[0] == 0xff && (header[1] & 0xe0) == 0xe0 && version != 1 && layer != 4 && header[2] >> 4 == 0 &&
           (header[2] >> 2 & 3) != 3;
}

// Frame after frame, past tags and bytes between frames; the rate is the first frame's. None where a frame of a free
// bitrate comes, which no length can be told for.
std::optional<SoundLength> mpegLength(FileWindow& file) {
    std::uint64_t at = 0;
    if (const unsigned char* tag = file.at(0, 10); tag && std::memcmp(tag, "ID3", 3) == 0) {
        at = 10 +
             (std::uint64_t{tag[6] & 0x7fu} << 21 | (tag[7] & 0x7fu) << 14 | (tag[8] & 0x7fu) << 7 | (tag[9] & 0x7fu));
        if (tag[5] & 0x10) at += 10;
    }
    SoundLength length;
    while (const unsigned char* header = file.at(at, 4)) {
        const auto frame = mpegFrameOf(header);
        if (!frame) {
            if (isFreeFormat(header)) return std::nullopt;
            ++at;
            continue;
        }
        if (length.rate == 0) length.rate = frame->rate;
        length.frames += std::uint64_t{frame->frames} * length.rate / frame->rate;
        at += frame->bytes;
    }
    if (length.rate == 0) return std::nullopt;
    return length;
}

}  // namespace

std::optional<std::uint64_t> SoundLength::bytesHeldDecoded(int toRate, std::uint16_t toFormat, int toChannels) const {
    // Past this no sound is told, so that the sums below stay within their numbers.
    constexpr std::uint64_t kMostFrames = std::uint64_t{1} << 40;
    if (rate == 0 || frames > kMostFrames || toRate <= 0 || toChannels <= 0 || toChannels > 255) return std::nullopt;
    const std::uint64_t toFrameBytes = static_cast<std::uint64_t>(toChannels) * (SDL_AUDIO_BITSIZE(toFormat) / 8);
    // Beside the samples: the file's handle, the sound's own record, a decoder's state, and buffers rounded up.
    constexpr std::uint64_t kBeside = 16 << 10;
    const std::uint64_t decoded = (frames * static_cast<std::uint64_t>(toRate) + rate - 1) / rate * toFrameBytes;
    // Decoded straight to the device's, the samples pass through a queue of small packets, which holds them all
    // until they are copied into the one buffer that is kept.
    if (samples == Samples::AsTheDevice) return 2 * decoded + decoded / 64 + kBeside;

    // The loader's samples are converted in a buffer of their own, as many times as large as the conversion may
    // make them at any step, while the loaded ones are still held.
    static constexpr SDL_AudioFormat kFormats[] = {0, AUDIO_U8, AUDIO_S16LSB, AUDIO_S32LSB, AUDIO_F32LSB};
    const SDL_AudioFormat from = kFormats[static_cast<int>(samples)];
    if (channels <= 0 || channels > 255) return std::nullopt;
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, from, static_cast<Uint8>(channels), static_cast<int>(rate), toFormat,
                          static_cast<Uint8>(toChannels), toRate) < 0)
        return std::nullopt;
    const std::uint64_t loaded = frames * static_cast<std::uint64_t>(channels) * (SDL_AUDIO_BITSIZE(from) / 8);
    return std::max(decoded, loaded * static_cast<std::uint64_t>(conversion.len_mult)) + loaded + kBeside;
}

std::optional<SoundLength> soundLengthOf(const std::string& path) {
    FileWindow file(path);
    const unsigned char* head = file.at(0, 12);
    if (!head) return std::nullopt;
    if (std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0) return waveLength(file);
    // As the decoder knows its files: by a tag or by a frame at the start.
    if (std::memcmp(head, "ID3", 3) == 0 || mpegFrameOf(head)) return mpegLength(file);
    return std::nullopt;
}

}  // namespace engine
