#include "Tools/Sandbox/Web/OversizedPictures.h"

#include <zlib.h>

#include <cstdint>

namespace sandbox {

namespace {

constexpr std::uint32_t kHugeSide = 16385;
// The largest side that the game reads.
constexpr std::uint32_t kLargestSide = 4096;

std::string bigEndian16(std::uint32_t value) {
    return {static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string bigEndian32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return bigEndian32(static_cast<std::uint32_t>(data.size())) + typed + bigEndian32(static_cast<std::uint32_t>(crc));
}

// The start of a progressive JPEG of the largest side, each component at full resolution, up to its first scan: one
// table of ones, and Huffman tables of a single code each, for the first pass over the DC and over the AC coefficients.
std::string progressiveJpegStart(int components) {
    const std::string table = std::string("\xff\xdb\x00\x43\x00", 5) + std::string(64, '\x01');
    std::string frame = "\xff\xc2" + bigEndian16(8 + 3 * components) + '\x08' + bigEndian16(kLargestSide) +
                        bigEndian16(kLargestSide) + static_cast<char>(components);
    for (int component = 1; component <= components; ++component) {
        frame += {static_cast<char>(component), '\x11', '\x00'};
    }
    const std::string oneCode = '\x01' + std::string(15, '\0');
    const std::string huffman =
        "\xff\xc4" + bigEndian16(2 + 2 * 18) + '\x00' + oneCode + '\x00' + '\x10' + oneCode + '\xe0';
    return std::string("\xff\xd8", 2) + table + frame + huffman;
}

}  // namespace

std::string hugePng() {
    const std::string header = bigEndian32(kHugeSide) + bigEndian32(kHugeSide) + std::string("\x08\x00\x00\x00\x00", 5);
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const std::string row(kHugeSide + 1, '\0');
    std::string packed, out(1 << 16, '\0');
    for (std::uint32_t y = 0; y < kHugeSide; ++y) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
        stream.avail_in = static_cast<uInt>(row.size());
        const int flush = y + 1 == kHugeSide ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            packed.append(out.data(), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", packed) +
           pngChunk("IEND", "");
}

std::string hugeJpegHeader() {
    const std::string frame("\xff\xc0\x00\x11\x08\xff\xdc\xff\xdc\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 19);
    const std::string table = std::string("\xff\xdb\x00\x43\x00", 5) + std::string(64, '\x01');
    const std::string scan("\xff\xda\x00\x0c\x03\x01\x00\x02\x11\x03\x11\x00\x3f\x00", 14);
    return std::string("\xff\xd8", 2) + table + frame + scan + std::string(60, '\0') + "\xff\xd9";
}

std::string hugeSvg() {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="16385" height="16385"><rect width="1" height="1"/></svg>)";
}

std::string manyScansJpeg(int scans) {
    const std::string firstDc("\xff\xda\x00\x08\x01\x01\x00\x00\x00\x00", 10);
    const std::string firstAc("\xff\xda\x00\x08\x01\x01\x00\x01\x01\x00", 10);
    std::string jpeg = progressiveJpegStart(1) + firstDc;
    for (int scan = 1; scan < scans; ++scan) jpeg += firstAc;
    return jpeg + "\xff\xd9";
}

std::string hungryJpegHeader() {
    const std::string firstDc("\xff\xda\x00\x0c\x03\x01\x00\x02\x00\x03\x00\x00\x00\x00", 14);
    return progressiveJpegStart(3) + firstDc + "\xff\xd9";
}

}  // namespace sandbox
