#include "Tools/Sandbox/Web/OversizedPictures.h"

#include <zlib.h>

#include <cstdint>

namespace sandbox {

namespace {

constexpr std::uint32_t kHugeSide = 16385;

std::string bigEndian32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return bigEndian32(static_cast<std::uint32_t>(data.size())) + typed + bigEndian32(static_cast<std::uint32_t>(crc));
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

}  // namespace sandbox
