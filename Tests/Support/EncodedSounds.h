#pragma once

// Short tones encoded in the kinds of sound file that a game may bring, by the codecs' own encoders, for the tests of
// what the mixer decodes of them.

#include <FLAC/stream_encoder.h>
#include <ogg/ogg.h>
#include <opus/opus.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sounds {

// Sample `frame` of channel `channel` of a tone, between -1 and 1.
inline float toneAt(long frame, int channel, int rate) {
    return 0.3f * static_cast<float>(std::sin(frame * 2 * 3.14159265 * (440 + 110 * channel) / rate));
}

inline long framesOf(double seconds, int rate) {
    return std::lround(seconds * rate);
}

// The pages that an Ogg stream has ready, appended to `bytes`; all of them where `flush`.
inline void takePages(ogg_stream_state& stream, std::string& bytes, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        bytes.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        bytes.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    }
}

inline void putLittle(std::string& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xff);
}

// A tone of `seconds` in Ogg Vorbis, with the comments given; a stream of its own serial number, so that two of them
// may be chained one after the other.
inline std::string vorbisTone(int rate, int channels, double seconds,
                              const std::vector<std::pair<std::string, std::string>>& comments = {}, int serial = 1) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.1f) != 0) {
        vorbis_info_clear(&info);
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    std::string bytes;
    ogg_packet id, tags, books;
    vorbis_analysis_headerout(&dsp, &comment, &id, &tags, &books);
    ogg_stream_packetin(&stream, &id);
    // Written here rather than by the encoder, whose writer grows by a few bytes at a time, which takes long for long
    // comments where the allocator copies on each growth.
    std::string written = std::string("\3vorbis", 7);
    putLittle(written, 4, 4);
    written += "test";
    putLittle(written, static_cast<std::uint32_t>(comments.size()), 4);
    for (const auto& [tag, value] : comments) {
        putLittle(written, static_cast<std::uint32_t>(tag.size() + 1 + value.size()), 4);
        written += tag + "=" + value;
    }
    written += '\1';
    tags.packet = reinterpret_cast<unsigned char*>(written.data());
    tags.bytes = static_cast<long>(written.size());
    ogg_stream_packetin(&stream, &tags);
    ogg_stream_packetin(&stream, &books);
    takePages(stream, bytes, true);

    const long frames = framesOf(seconds, rate);
    for (long done = 0;;) {
        const long count = std::min(1024L, frames - done);
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (int channel = 0; channel < channels; ++channel) {
                for (long frame = 0; frame < count; ++frame)
                    buffer[channel][frame] = toneAt(done + frame, channel, rate);
            }
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        done += count;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                takePages(stream, bytes, false);
            }
        }
        if (count == 0) break;
    }
    takePages(stream, bytes, true);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

// A tone of `seconds` in Ogg Opus, which is coded and decoded at 48 kHz whatever rate its header tells it was made at,
// with the comments given; a stream of its own serial number, so that two of them may be chained.
inline std::string opusTone(int channels, double seconds, std::uint32_t madeAt = 48000,
                            const std::vector<std::string>& comments = {}, int serial = 1) {
    constexpr int kRate = 48000, kFrame = 960;
    int error = 0;
    OpusEncoder* encoder = opus_encoder_create(kRate, channels, OPUS_APPLICATION_AUDIO, &error);
    if (!encoder) return {};
    opus_int32 preSkip = 0;
    opus_encoder_ctl(encoder, OPUS_GET_LOOKAHEAD(&preSkip));
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);
    std::string bytes;

    std::string head = "OpusHead";
    head += '\1';
    head += static_cast<char>(channels);
    putLittle(head, static_cast<std::uint32_t>(preSkip), 2);
    putLittle(head, madeAt, 4);
    putLittle(head, 0, 2);
    head += '\0';
    std::string tags = "OpusTags";
    putLittle(tags, 4, 4);
    tags += "test";
    putLittle(tags, static_cast<std::uint32_t>(comments.size()), 4);
    for (const std::string& comment : comments) {
        putLittle(tags, static_cast<std::uint32_t>(comment.size()), 4);
        tags += comment;
    }
    std::int64_t number = 0;
    for (std::string* header : {&head, &tags}) {
        ogg_packet packet{};
        packet.packet = reinterpret_cast<unsigned char*>(header->data());
        packet.bytes = static_cast<long>(header->size());
        packet.b_o_s = header == &head;
        packet.packetno = number++;
        ogg_stream_packetin(&stream, &packet);
        takePages(stream, bytes, true);
    }

    const long frames = framesOf(seconds, kRate);
    std::vector<float> pcm(static_cast<std::size_t>(kFrame * channels));
    std::vector<unsigned char> encoded(4000);
    for (long done = 0; done < frames; done += kFrame) {
        for (long frame = 0; frame < kFrame; ++frame) {
            for (int channel = 0; channel < channels; ++channel)
                pcm[static_cast<std::size_t>(frame * channels + channel)] =
                    done + frame < frames ? toneAt(done + frame, channel, kRate) : 0;
        }
        const opus_int32 size =
            opus_encode_float(encoder, pcm.data(), kFrame, encoded.data(), static_cast<opus_int32>(encoded.size()));
        if (size < 0) break;
        ogg_packet packet{};
        packet.packet = encoded.data();
        packet.bytes = size;
        packet.e_o_s = done + kFrame >= frames;
        packet.granulepos = preSkip + std::min(done + kFrame, frames);
        packet.packetno = number++;
        ogg_stream_packetin(&stream, &packet);
        takePages(stream, bytes, false);
    }
    takePages(stream, bytes, true);
    ogg_stream_clear(&stream);
    opus_encoder_destroy(encoder);
    return bytes;
}

// A tone of `seconds` in native FLAC of 16-bit samples, whose stream information tells its length.
inline std::string flacTone(int rate, int channels, double seconds) {
    FLAC__StreamEncoder* encoder = FLAC__stream_encoder_new();
    const long frames = framesOf(seconds, rate);
    FLAC__stream_encoder_set_channels(encoder, static_cast<unsigned>(channels));
    FLAC__stream_encoder_set_bits_per_sample(encoder, 16);
    FLAC__stream_encoder_set_sample_rate(encoder, static_cast<unsigned>(rate));
    FLAC__stream_encoder_set_total_samples_estimate(encoder, static_cast<FLAC__uint64>(frames));
    std::string bytes;
    const auto write = [](const FLAC__StreamEncoder*, const FLAC__byte buffer[], size_t count, unsigned, unsigned,
                          void* into) {
        static_cast<std::string*>(into)->append(reinterpret_cast<const char*>(buffer), count);
        return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
    };
    if (FLAC__stream_encoder_init_stream(encoder, write, nullptr, nullptr, nullptr, &bytes) !=
        FLAC__STREAM_ENCODER_INIT_STATUS_OK) {
        FLAC__stream_encoder_delete(encoder);
        return {};
    }
    std::vector<FLAC__int32> samples(static_cast<std::size_t>(frames * channels));
    for (long frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel)
            samples[static_cast<std::size_t>(frame * channels + channel)] =
                static_cast<FLAC__int32>(32767 * toneAt(frame, channel, rate));
    }
    FLAC__stream_encoder_process_interleaved(encoder, samples.data(), static_cast<unsigned>(frames));
    FLAC__stream_encoder_finish(encoder);
    FLAC__stream_encoder_delete(encoder);
    return bytes;
}

inline void putBig(std::string& bytes, std::uint64_t value, int count) {
    for (int i = count; i-- > 0;) bytes += static_cast<char>(value >> (8 * i) & 0xff);
}

// A FLAC file with comment blocks of these many bytes each after its others, as a file may hold more than one.
inline std::string withCommentBlocks(const std::string& flac, const std::vector<std::size_t>& sizes) {
    if (flac.size() < 8 || flac.compare(0, 4, "fLaC") != 0) return flac;
    std::string blocks = flac.substr(0, 4);
    std::size_t at = 4;
    for (bool last = false; !last && at + 4 <= flac.size();) {
        last = (flac[at] & 0x80) != 0;
        const std::size_t length = static_cast<unsigned char>(flac[at + 1]) << 16 |
                                   static_cast<unsigned char>(flac[at + 2]) << 8 |
                                   static_cast<unsigned char>(flac[at + 3]);
        blocks += static_cast<char>(flac[at] & 0x7f);
        blocks += flac.substr(at + 1, 3 + length);
        at += 4 + length;
    }
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const std::string comment = "COMMENT=" + std::string(sizes[i], 'x');
        std::string body;
        putLittle(body, 4, 4);
        body += "zozi";
        putLittle(body, 1, 4);
        putLittle(body, static_cast<std::uint32_t>(comment.size()), 4);
        body += comment;
        blocks += static_cast<char>(4 | (i + 1 == sizes.size() ? 0x80 : 0));
        putBig(blocks, body.size(), 3);
        blocks += body;
    }
    return blocks + flac.substr(at);
}

// An AIFF file, or an AIFF-C one where `compression` is given, of the sample bytes given; its COMM chunk tells
// `frames` of `bits` bits, which the bytes need not hold.
inline std::string aiffOf(int rate, int channels, int bits, std::uint32_t frames, const std::string& samples,
                          const std::string& compression = "") {
    std::string comm;
    putBig(comm, static_cast<std::uint64_t>(channels), 2);
    putBig(comm, frames, 4);
    putBig(comm, static_cast<std::uint64_t>(bits), 2);
    // The rate as an 80-bit extended number: its exponent, then its digits from the highest one on.
    const int exponent = static_cast<int>(std::log2(rate));
    putBig(comm, static_cast<std::uint64_t>(16383 + exponent), 2);
    putBig(comm, static_cast<std::uint64_t>(rate) << (63 - exponent), 8);
    if (!compression.empty()) comm += compression + std::string("\0\0", 2);
    std::string file = compression.empty() ? "AIFF" : "AIFC";
    file += "COMM";
    putBig(file, comm.size(), 4);
    file += comm;
    file += "SSND";
    putBig(file, samples.size() + 8, 4);
    putBig(file, 0, 8);
    file += samples;
    if (samples.size() % 2) file += '\0';
    return "FORM" + [&] {
        std::string size;
        putBig(size, file.size(), 4);
        return size;
    }() + file;
}

// MPEG audio behind an ID3v2.3 tag of one private frame of `tagBytes`.
inline std::string behindATag(const std::string& mpeg, std::size_t tagBytes) {
    std::string frame = "PRIV";
    for (int shift = 24; shift >= 0; shift -= 8) frame += static_cast<char>(tagBytes >> shift & 0xff);
    frame += std::string(2, '\0');
    // Its size is told in seven bits to a byte.
    const std::size_t size = frame.size() + tagBytes;
    std::string tag = std::string("ID3\3\0\0", 6);
    for (int shift = 21; shift >= 0; shift -= 7) tag += static_cast<char>(size >> shift & 0x7f);
    return tag + frame + std::string(tagBytes, 'x') + mpeg;
}

// A module of the extended tracker format with one instrument of `sampleBytes` of 8-bit samples, which plays one note
// of it for a row.
inline std::string moduleOfASample(std::size_t sampleBytes) {
    std::string bytes = "Extended Module: ";
    bytes += std::string("tone") + std::string(16, '\0');
    bytes += '\x1a';
    bytes += std::string("zozi") + std::string(16, '\0');
    putLittle(bytes, 0x0104, 2);
    // The header, from its own size on: one pattern of one row in the order, two channels, one instrument.
    putLittle(bytes, 276, 4);
    for (const std::uint32_t field : {1u, 0u, 2u, 1u, 1u, 1u, 6u, 125u}) putLittle(bytes, field, 2);
    bytes += std::string(256, '\0');
    // The pattern: a note of the instrument on the first channel, nothing on the second.
    const std::string row = std::string("\x83\x31\x01\x80", 4);
    putLittle(bytes, 9, 4);
    bytes += '\0';
    putLittle(bytes, 1, 2);
    putLittle(bytes, static_cast<std::uint32_t>(row.size()), 2);
    bytes += row;
    // The instrument, its header 263 bytes long, and its one sample.
    std::string instrument;
    putLittle(instrument, 263, 4);
    instrument += std::string(22, '\0');
    instrument += '\0';
    putLittle(instrument, 1, 2);
    putLittle(instrument, 40, 4);
    instrument.resize(263, '\0');
    bytes += instrument;
    putLittle(bytes, static_cast<std::uint32_t>(sampleBytes), 4);
    putLittle(bytes, 0, 4);
    putLittle(bytes, 0, 4);
    bytes += std::string("\x40\0\0\x80\0\0", 6);
    bytes += std::string(22, '\0');
    // Delta-coded: a square wave.
    std::string samples(sampleBytes, '\0');
    for (std::size_t i = 0; i < sampleBytes; i += 32) samples[i] = (i / 32) % 2 ? '\x40' : '\xc0';
    return bytes + samples;
}

}  // namespace sounds
