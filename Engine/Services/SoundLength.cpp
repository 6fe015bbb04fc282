#include "Engine/Services/SoundLength.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <unordered_map>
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

std::uint64_t big(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
    return value;
}

// Past this a length told from headers is not believed: what is made of it stays within its numbers.
constexpr std::uint64_t kLongest = std::uint64_t{1} << 48;

// `frames` at `fromRate` as the frames that last as long at `toRate`, rounded up.
std::uint64_t framesAt(std::uint64_t frames, std::uint32_t fromRate, std::uint32_t toRate) {
    frames = std::min(frames, kLongest);
    const std::uint64_t whole = frames / fromRate, rest = frames % fromRate;
    if (whole > kLongest / toRate) return kLongest;
    return std::min(whole * toRate + (rest * toRate + fromRate - 1) / fromRate, kLongest);
}

// A logical stream of an Ogg file: its rate and the furthest its pages' granules reach.
struct OggStream {
    std::uint32_t rate = 0;
    int channels = 0;
    std::uint64_t frames = 0;
};

enum class OggKind { Vorbis, Opus, Other };

// How far at a time bytes between pages are searched.
constexpr std::size_t kSearched = 1 << 16;
constexpr std::size_t kMostStreams = 1024;

// What the first packet of a logical stream, `bytes` of it at `packet`, begins: a stream of which kind, at what rate
// its samples come out of the decoder, and of how many channels.
OggKind oggKindOf(const unsigned char* packet, std::uint32_t bytes, OggStream& stream) {
    if (bytes >= 30 && std::memcmp(packet, "\x01vorbis", 7) == 0) {
        stream.channels = packet[11];
        stream.rate = little(packet + 12, 4);
        return stream.rate == 0 ? OggKind::Other : OggKind::Vorbis;
    }
    // Whatever it was made at, Opus is decoded at 48 kHz.
    if (bytes >= 19 && std::memcmp(packet, "OpusHead", 8) == 0) {
        stream.channels = packet[9];
        stream.rate = 48000;
        return OggKind::Opus;
    }
    return OggKind::Other;
}

// An Ogg file: Vorbis or Opus, as the first stream's first packet tells. Each stream of that kind plays for as long as
// its last granule tells (for Opus the pre-skip only shortens it); a chained file plays its links one after the
// other, each at its own rate, which are told here at the highest of them.
std::optional<SoundLength> oggLength(FileWindow& file) {
    std::vector<OggStream> streams;
    // The last stream begun of each serial number.
    std::unordered_map<std::uint32_t, std::size_t> latest;
    OggKind kind = OggKind::Other;
    for (std::uint64_t at = 0; const unsigned char* page = file.at(at, 27);) {
        // As a decoder does, a page is found again past bytes that are none.
        if (std::memcmp(page, "OggS", 4) != 0 || page[4] != 0) {
            const auto span = static_cast<std::size_t>(std::min<std::uint64_t>(kSearched, file.size() - at));
            const unsigned char* bytes = file.at(at, span);
            const void* found = memmem(bytes + 1, span - 1, "OggS", 4);
            at = found ? at + static_cast<std::uint64_t>(static_cast<const unsigned char*>(found) - bytes)
                       : at + span - 3;
            continue;
        }
        const int segments = page[26];
        const unsigned char* lacing = file.at(at + 27, static_cast<std::size_t>(segments));
        if (!lacing) break;
        std::uint32_t bodyBytes = 0, firstPacket = 0;
        bool firstEnded = false;
        for (int i = 0; i < segments; ++i) {
            bodyBytes += lacing[i];
            if (!firstEnded) firstPacket += lacing[i];
            firstEnded = firstEnded || lacing[i] < 255;
        }
        // The page header, read again: the lacing may have moved the window.
        page = file.at(at, 27);
        const std::uint64_t granule = little(page + 6, 4) | std::uint64_t{little(page + 10, 4)} << 32;
        const std::uint32_t serial = little(page + 14, 4);
        const std::uint64_t body = at + 27 + static_cast<std::uint64_t>(segments);
        if (page[5] & 2) {
            // A stream begins: its first packet tells its kind; the file is of the first stream's.
            OggStream stream;
            const unsigned char* packet = file.at(body, std::min<std::uint32_t>(firstPacket, 30));
            const OggKind streamKind = packet ? oggKindOf(packet, firstPacket, stream) : OggKind::Other;
            if (kind == OggKind::Other) {
                if (streamKind == OggKind::Other) return std::nullopt;
                kind = streamKind;
            }
            // No sound has as many streams as a file that holds little but their beginnings.
            if (streams.size() == kMostStreams) return std::nullopt;
            // Another that begins with the same number begins a link of its own.
            if (streamKind == kind) {
                latest[serial] = streams.size();
                streams.push_back(stream);
            }
        } else if (const auto found = latest.find(serial); found != latest.end() && granule < std::uint64_t{1} << 63) {
            // A page on which no packet ends has a granule of -1.
            OggStream& stream = streams[found->second];
            stream.frames = std::max(stream.frames, std::min(granule, kLongest));
        }
        at = body + bodyBytes;
    }
    if (streams.empty()) return std::nullopt;
    SoundLength length;
    length.streams = static_cast<std::uint32_t>(streams.size());
    for (const OggStream& stream : streams) {
        length.rate = std::max(length.rate, stream.rate);
        length.channels = std::max(length.channels, stream.channels);
    }
    for (const OggStream& stream : streams)
        length.frames = std::min(length.frames + framesAt(stream.frames, stream.rate, length.rate), kLongest);
    return length;
}

// A native FLAC file: its stream information, the first block of its metadata, tells its rate, its length if anything
// (a length of 0 is not told) and its largest block.
std::optional<SoundLength> flacLength(FileWindow& file) {
    const unsigned char* block = file.at(4, 4 + 18);
    if (!block || (block[0] & 0x7f) != 0 || big(block + 1, 3) < 34) return std::nullopt;
    const unsigned char* info = block + 4;
    const auto rate = static_cast<std::uint32_t>(big(info + 10, 3) >> 4);
    const std::uint64_t frames = std::uint64_t{info[13] & 0x0fu} << 32 | big(info + 14, 4);
    if (rate == 0 || frames == 0) return std::nullopt;
    // A block is decoded whole; one that tells no size of its blocks may have them as long as any.
    const auto largestBlock = static_cast<std::uint32_t>(big(info + 2, 2));
    return SoundLength{std::min(frames, kLongest), rate, SoundLength::Samples::AsTheDevice, (info[12] >> 1 & 7) + 1,
                       largestBlock < 16 ? 65535 : largestBlock};
}

// An AIFF file: its common chunk tells its channels, its frames, their width and rate, and its sound data chunk holds
// them. The loader takes samples of 8 and 16 bits alone, and no compressed file.
std::optional<SoundLength> aiffLength(FileWindow& file) {
    std::optional<SoundLength> common;
    std::optional<std::uint64_t> dataBytes;
    for (std::uint64_t at = 12; const unsigned char* chunk = file.at(at, 8);) {
        const std::uint64_t size = big(chunk + 4, 4);
        if (std::memcmp(chunk, "COMM", 4) == 0) {
            const unsigned char* comm = size >= 18 ? file.at(at + 8, 18) : nullptr;
            if (!comm) return std::nullopt;
            const int channels = static_cast<int>(big(comm, 2));
            const auto bits = big(comm + 6, 2);
            // The rate as an 80-bit extended number, of which the loader takes the whole part.
            const int exponent = static_cast<int>(big(comm + 8, 2)) - 16383;
            const std::uint64_t digits = big(comm + 10, 8);
            if (channels == 0 || (bits != 8 && bits != 16) || exponent < 0 || exponent > 31) return std::nullopt;
            const auto rate = static_cast<std::uint32_t>(digits >> (63 - exponent));
            if (rate == 0) return std::nullopt;
            common =
                SoundLength{big(comm + 2, 4), rate,
                            bits == 8 ? SoundLength::Samples::Unsigned8 : SoundLength::Samples::Signed16, channels};
        } else if (std::memcmp(chunk, "SSND", 4) == 0) {
            const unsigned char* data = size >= 8 ? file.at(at + 8, 8) : nullptr;
            if (!data) return std::nullopt;
            const std::uint64_t start = at + 16 + big(data, 4);
            const std::uint64_t end = std::min(at + 8 + size, file.size());
            dataBytes = end > start ? end - start : 0;
        }
        at += 8 + size + (size & 1);
    }
    if (!common || !dataBytes) return std::nullopt;
    const std::uint64_t frameBytes =
        static_cast<std::uint64_t>(common->channels) * (common->samples == SoundLength::Samples::Unsigned8 ? 1 : 2);
    common->frames = std::min(common->frames, *dataBytes / frameBytes);
    return common;
}

// Whether a sound whose headers do not tell its length may be decoded within `ceiling`. Some of the decoders' own
// reading does not notice that the memory for it was refused, so what no sound needs is not decoded at all: a file of a
// kind that is read whole into memory and then loaded, as a module, that is larger than half of what it may hold, and
// an Ogg stream, which always tells its length, unless it has more links than any sound.
bool mayDecodeUntold(const std::string& path, std::uint64_t ceiling) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > ceiling / 2) return false;
    char magic[4] = {};
    std::ifstream(path, std::ios::binary).read(magic, sizeof magic);
    return std::string_view(magic, sizeof magic) != "OggS";
}

// The bytes of the comments or tags that a sound's file begins with: the second packet of an Ogg stream, the comment
// block of a FLAC file, or the ID3v2 tag of MPEG audio; none where there are none or the file is of another kind.
std::uint64_t commentBytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    unsigned char head[27] = {};
    if (!file.read(reinterpret_cast<char*>(head), 10)) return 0;
    const auto little = [](const unsigned char* bytes) {
        return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
               std::uint32_t{bytes[3]} << 24;
    };
    if (std::memcmp(head, "ID3", 3) == 0)
        return std::uint64_t{head[6] & 0x7fu} << 21 | (head[7] & 0x7fu) << 14 | (head[8] & 0x7fu) << 7 |
               (head[9] & 0x7fu);
    if (std::memcmp(head, "fLaC", 4) == 0) {
        // Metadata blocks, each of a type and a length, until the last.
        file.seekg(4);
        for (unsigned char block[4]; file.read(reinterpret_cast<char*>(block), 4);) {
            const std::uint32_t bytes = std::uint32_t{block[1]} << 16 | block[2] << 8 | block[3];
            if ((block[0] & 0x7f) == 4) return bytes;
            if (block[0] & 0x80) break;
            file.seekg(bytes, std::ios::cur);
        }
        return 0;
    }
    if (std::memcmp(head, "OggS", 4) != 0) return 0;
    // The pages of the first stream, until its second packet ends.
    file.seekg(0);
    std::uint64_t bytes = 0;
    std::uint32_t serial = 0;
    int packet = 0;
    for (bool first = true; file.read(reinterpret_cast<char*>(head), 27) && std::memcmp(head, "OggS", 4) == 0;) {
        unsigned char lacing[255];
        const int segments = head[26];
        if (!file.read(reinterpret_cast<char*>(lacing), segments)) break;
        if (first) serial = little(head + 14);
        first = false;
        std::uint64_t body = 0;
        for (int i = 0; i < segments; ++i) {
            body += lacing[i];
            if (little(head + 14) != serial) continue;
            if (packet == 1) bytes += lacing[i];
            if (lacing[i] < 255 && ++packet == 2) return bytes;
        }
        file.seekg(static_cast<std::streamoff>(body), std::ios::cur);
    }
    return bytes;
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
    // until they are copied into the one buffer that is kept. Beside it each piece that the decoder hands on is
    // converted in floating point, at the file's rate and then at the device's, and a decoder keeps room of its own
    // while it starts, which a short sound holds as much of as a long one.
    if (samples == Samples::AsTheDevice) {
        // Its setup, its tables and its buffers, as the decoders' libraries allocate them, for each stream.
        constexpr std::uint64_t kDecoderRoom = 192 << 10;
        const std::uint64_t piece = std::min<std::uint64_t>(framesAtOnce, frames);
        const std::uint64_t pieceBytes = (piece * (rate + static_cast<std::uint64_t>(toRate)) + rate - 1) / rate *
                                         static_cast<std::uint64_t>(toChannels) * sizeof(float);
        return 2 * decoded + decoded / 64 + pieceBytes + kDecoderRoom * std::max<std::uint32_t>(streams, 1) + kBeside;
    }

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
    if (std::memcmp(head, "FORM", 4) == 0) {
        // An AIFF-C file is not loaded.
        if (std::memcmp(head + 8, "AIFF", 4) == 0) return aiffLength(file);
        return std::nullopt;
    }
    if (std::memcmp(head, "OggS", 4) == 0) return oggLength(file);
    if (std::memcmp(head, "fLaC", 4) == 0) return flacLength(file);
    // As the decoder knows its files: by a tag or by a frame at the start.
    if (std::memcmp(head, "ID3", 3) == 0 || mpegFrameOf(head)) return mpegLength(file);
    return std::nullopt;
}

const char* refusalOfSound(const std::string& path, const std::optional<SoundLength>& length, std::uint64_t ceiling) {
    if (commentBytesOf(path) > ceiling / 8) return "its comments are longer than its sound";
    if (!length && !mayDecodeUntold(path, ceiling)) return "its file holds more than any sound";
    return nullptr;
}

}  // namespace engine
