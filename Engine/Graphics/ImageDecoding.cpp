// Pictures are read by the decoder of their own format, chosen by their first bytes. Each decoder reads the header
// first, and a picture larger than the game ever shows is refused there, before any of its pixels is made.

// The JPEG library's header needs these before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <span>

#include "Engine/Graphics/Image.h"

namespace engine {
namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::string_view kJpegSignature{"\xff\xd8\xff", 3};

// A picture that comes smaller is read in little more than the smaller picture, as its rows come. One whose decoder
// must hold the whole of it first (an interlaced PNG's pixels, a progressive JPEG's coefficients) is read only when
// that takes no more than this, as much as the pixels of a picture of 2048 a side: so that a picture shown small costs
// little however large it is.
constexpr std::size_t kMostMemoryToReduce = 16 << 20;

bool isWithinBounds(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= Image::kLargestSide && height <= Image::kLargestSide;
}

std::uint32_t premultiplied(std::uint32_t channel, std::uint32_t alpha) {
    return channel * alpha / 255;
}

// Turns the red, green, blue and alpha bytes, as the decoder left them in these pixels, into premultiplied pixels
// where they lie.
void premultiplyInPlace(std::uint32_t* pixels, std::size_t count) {
    for (std::uint32_t& pixel : std::span(pixels, count)) {
        std::uint8_t bytes[4];
        std::memcpy(bytes, &pixel, sizeof bytes);
        const std::uint32_t alpha = bytes[3];
        pixel = alpha << 24 | premultiplied(bytes[0], alpha) << 16 | premultiplied(bytes[1], alpha) << 8 |
                premultiplied(bytes[2], alpha);
    }
}

void premultiplyInPlace(Image& image) {
    premultiplyInPlace(image.pixels.data(), image.pixels.size());
}

std::uint32_t dividedUp(std::uint32_t value, std::uint32_t by) {
    return (value + by - 1) / by;
}

// The least whole number by which a picture of this size is divided, a side, to fit within the largest size.
std::uint32_t reductionToFit(std::uint32_t width, std::uint32_t height, Size largest) {
    const auto side = [](float length) {
        return length >= 1 ? static_cast<std::uint32_t>(std::min(length, static_cast<float>(Image::kLargestSide))) : 1;
    };
    return std::max({std::uint32_t{1}, dividedUp(width, side(largest.width)), dividedUp(height, side(largest.height))});
}

// Makes a picture smaller by a whole factor as its rows come, top first, holding no more than the smaller picture and a
// row of sums: each of its pixels is the mean of a square of `factor` pixels a side, and the squares at the right and
// bottom edges mean the pixels that they have. Every channel is meant alike, so the pixels may be premultiplied ARGB or
// any other order of four bytes.
class RowReduction {
public:
    RowReduction(std::uint32_t width, std::uint32_t height, std::uint32_t factor)
        : m_width(width),
          m_height(height),
          m_factor(factor),
          m_image(std::make_shared<Image>(static_cast<int>(dividedUp(width, factor)),
                                          static_cast<int>(dividedUp(height, factor)))),
          m_sums(static_cast<std::size_t>(m_image->width) * 4) {}

    void add(const std::uint32_t* row) {
        for (std::uint32_t x = 0; x < m_width; ++x) {
            std::uint64_t* sums = &m_sums[static_cast<std::size_t>(x / m_factor) * 4];
            for (int channel = 0; channel < 4; ++channel) sums[channel] += row[x] >> (channel * 8) & 0xff;
        }
        ++m_rowsIn;
        if (m_rowsIn % m_factor == 0 || m_rowsIn == m_height) finishRow();
    }
    bool isWhole() const { return m_rowsIn == m_height; }
    std::shared_ptr<Image> take() { return isWhole() ? std::move(m_image) : nullptr; }

private:
    void finishRow() {
        const std::uint32_t rows = m_rowsIn - m_rowsOut * m_factor;
        std::uint32_t* out = m_image->pixels.data() + static_cast<std::size_t>(m_rowsOut) * m_image->width;
        for (int x = 0; x < m_image->width; ++x) {
            const std::uint32_t columns = std::min(m_factor, m_width - static_cast<std::uint32_t>(x) * m_factor);
            const std::uint64_t count = std::uint64_t{columns} * rows;
            std::uint64_t* sums = &m_sums[static_cast<std::size_t>(x) * 4];
            std::uint32_t pixel = 0;
            for (int channel = 0; channel < 4; ++channel) {
                pixel |= static_cast<std::uint32_t>((sums[channel] + count / 2) / count) << (channel * 8);
                sums[channel] = 0;
            }
            out[x] = pixel;
        }
        ++m_rowsOut;
    }

    std::uint32_t m_width;
    std::uint32_t m_height;
    std::uint32_t m_factor;
    std::shared_ptr<Image> m_image;
    std::vector<std::uint64_t> m_sums;
    std::uint32_t m_rowsIn = 0;
    std::uint32_t m_rowsOut = 0;
};

struct PngSource {
    std::string_view bytes;
    bool isInterlaced = false;
    std::uint32_t height = 0;
    // Every row of the picture has been read, and reading stopped there.
    bool isWhole = false;
};

bool hasReadEveryRow(png_structp png, const PngSource& source) {
    if (source.height == 0) return false;
    constexpr png_byte kPastTheLastPass = 7;
    return source.isInterlaced ? png_get_current_pass_number(png) >= kPastTheLastPass
                               : png_get_current_row_number(png) >= source.height;
}

// Once the last row is read, the decoder would go on to inflate whatever the compressed data still holds, which a
// few KB can make gigabytes of: reading stops there instead, with the picture whole.
void readPngBytes(png_structp png, png_bytep into, png_size_t length) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (hasReadEveryRow(png, source)) {
        source.isWhole = true;
        png_error(png, "the picture is whole");
    }
    if (length > source.bytes.size()) png_error(png, "the picture ends early");
    std::memcpy(into, source.bytes.data(), length);
    source.bytes.remove_prefix(length);
}

void ignorePngWarning(png_structp, png_const_charp) {}

// A fault is no news: the picture is refused, and the caller says so where it matters.
[[noreturn]] void leavePng(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

// The decoder's reading state, let go of whichever way reading ends.
class PngReading {
public:
    PngReading() : m_png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, leavePng, ignorePngWarning)) {
        if (m_png) m_info = png_create_info_struct(m_png);
    }
    ~PngReading() { png_destroy_read_struct(&m_png, m_info ? &m_info : nullptr, nullptr); }
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;

    explicit operator bool() const { return m_png && m_info; }
    png_structp png() const { return m_png; }
    png_infop info() const { return m_info; }

private:
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
};

// Texts and suggested palettes are no part of the picture. A chunk of them can inflate to megabytes, which the decoder
// would keep, and there may be a thousand of them: they are skipped unread.
constexpr png_byte kUnreadChunks[] = "tEXt\0zTXt\0iTXt\0sPLT";

// The decoder jumps back here from a fault, so these functions hold nothing that has to be destroyed.
bool readPngHeader(png_structp png, png_infop info, std::uint32_t& width, std::uint32_t& height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_user_limits(png, Image::kLargestSide, Image::kLargestSide);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kUnreadChunks, sizeof kUnreadChunks / 5);
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    if (!isWithinBounds(width, height)) return false;
    // Every layout is read as eight bits of red, green, blue and alpha.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == static_cast<png_size_t>(width) * 4;
}

bool readPngRows(png_structp png, png_bytepp rows, const PngSource& source) {
    if (setjmp(png_jmpbuf(png))) return source.isWhole;
    png_read_image(png, rows);
    return true;
}

// Reading stops inside the last row once its pixels are out, and that row is then added here.
bool readPngRows(png_structp png, std::uint32_t* row, std::uint32_t width, RowReduction& reduction,
                 const PngSource& source) {
    if (setjmp(png_jmpbuf(png))) {
        if (!source.isWhole) return false;
        if (!reduction.isWhole()) {
            premultiplyInPlace(row, width);
            reduction.add(row);
        }
        return true;
    }
    while (!reduction.isWhole()) {
        png_read_row(png, reinterpret_cast<png_bytep>(row), nullptr);
        premultiplyInPlace(row, width);
        reduction.add(row);
    }
    return true;
}

std::shared_ptr<Image> decodePng(std::string_view bytes, std::optional<Size> largest) {
    PngReading reading;
    if (!reading) return nullptr;
    PngSource source{bytes};
    png_set_read_fn(reading.png(), &source, readPngBytes);
    std::uint32_t width = 0, height = 0;
    if (!readPngHeader(reading.png(), reading.info(), width, height)) return nullptr;
    source.isInterlaced = png_get_interlace_type(reading.png(), reading.info()) != PNG_INTERLACE_NONE;
    source.height = height;

    // The rows of an interlaced picture come in seven passes over the whole of it, so it is read whole first: when it
    // is to come smaller, only if that takes little.
    const std::uint32_t reduction = largest ? reductionToFit(width, height, *largest) : 1;
    if (reduction > 1 && source.isInterlaced &&
        static_cast<std::size_t>(width) * height * sizeof(std::uint32_t) > kMostMemoryToReduce) {
        return nullptr;
    }
    if (reduction > 1 && !source.isInterlaced) {
        RowReduction smaller(width, height, reduction);
        std::vector<std::uint32_t> row(width);
        if (!readPngRows(reading.png(), row.data(), width, smaller, source)) return nullptr;
        return smaller.take();
    }

    auto image = std::make_shared<Image>(static_cast<int>(width), static_cast<int>(height));
    std::vector<png_bytep> rows(height);
    for (std::uint32_t y = 0; y < height; ++y) {
        rows[y] = reinterpret_cast<png_bytep>(image->pixels.data() + static_cast<std::size_t>(y) * width);
    }
    if (!readPngRows(reading.png(), rows.data(), source)) return nullptr;
    premultiplyInPlace(*image);
    if (reduction == 1) return image;
    RowReduction smaller(width, height, reduction);
    for (std::uint32_t y = 0; y < height; ++y) smaller.add(image->pixels.data() + static_cast<std::size_t>(y) * width);
    return smaller.take();
}

// A progressive JPEG takes a pass over the whole picture for each of its scans, and an encoder makes about ten: 50 KB
// of empty scans would keep a decoder busy for several seconds.
constexpr int kMostScans = 1000;
// The decoder of a progressive JPEG holds every coefficient of the picture as it reads: for a colour picture of the
// largest side with no colour shared between pixels, half as much again as its pixels. It is given no more than the
// pixels of the largest picture, and refuses a picture that would need more.
constexpr long kMostDecoderMemory = static_cast<long>(Image::kLargestSide) * Image::kLargestSide * 4;

// The scans of a JPEG, counted by their markers without decoding any. Markers are found as the decoder finds them:
// past whatever bytes lie before one, its padding of 0xff bytes, and the coded data of a scan, in which a 0xff is
// followed by a zero; every segment but the restart marks and the end has a length. Counting stops at the end of the
// picture, or once there are more scans than the decoder would read, and nothing is allocated: a picture of too many
// scans is refused before the decoder takes any of its working memory.
bool hasTooManyScans(std::string_view bytes) {
    constexpr char kMarker = '\xff';
    constexpr std::uint8_t kStartOfScan = 0xda, kEndOfPicture = 0xd9, kFirstRestart = 0xd0, kStartOfPicture = 0xd8,
                           kTemporary = 0x01;
    const auto byteAt = [&bytes](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
    int scans = 0;
    std::size_t at = 2;
    for (;;) {
        at = bytes.find(kMarker, at);
        while (at != std::string_view::npos && at + 1 < bytes.size() && bytes[at + 1] == kMarker) ++at;
        if (at == std::string_view::npos || at + 1 >= bytes.size()) return false;
        const std::uint8_t type = byteAt(at + 1);
        at += 2;
        if (type == 0) continue;
        if (type == kEndOfPicture) return false;
        const bool hasLength = type != kTemporary && (type < kFirstRestart || type > kStartOfPicture);
        if (hasLength) {
            if (at + 2 > bytes.size()) return false;
            at += std::size_t{byteAt(at)} << 8 | byteAt(at + 1);
        }
        if (type == kStartOfScan && ++scans > kMostScans) return true;
    }
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf fault;
};

[[noreturn]] void leaveJpeg(j_common_ptr reading) {
    std::longjmp(reinterpret_cast<JpegErrors*>(reading->err)->fault, 1);
}

// Called as the decoder reads, at least once for each row of blocks of each scan.
void countScans(j_common_ptr reading) {
    if (reinterpret_cast<j_decompress_ptr>(reading)->input_scan_number > kMostScans) leaveJpeg(reading);
}

void ignoreJpegMessage(j_common_ptr) {}

// The decoder's reading state, let go of whichever way reading ends.
class JpegReading {
public:
    explicit JpegReading(std::string_view bytes) {
        m_reading.err = jpeg_std_error(&m_errors.manager);
        m_errors.manager.error_exit = leaveJpeg;
        m_errors.manager.output_message = ignoreJpegMessage;
        jpeg_create_decompress(&m_reading);
        m_reading.mem->max_memory_to_use = kMostDecoderMemory;
        m_progress.progress_monitor = countScans;
        m_reading.progress = &m_progress;
        jpeg_mem_src(&m_reading, reinterpret_cast<const unsigned char*>(bytes.data()),
                     static_cast<unsigned long>(bytes.size()));
    }
    ~JpegReading() { jpeg_destroy_decompress(&m_reading); }
    JpegReading(const JpegReading&) = delete;
    JpegReading& operator=(const JpegReading&) = delete;

    jpeg_decompress_struct* get() { return &m_reading; }
    std::jmp_buf& fault() { return m_errors.fault; }

private:
    JpegErrors m_errors{};
    jpeg_progress_mgr m_progress{};
    jpeg_decompress_struct m_reading{};
};

// The fraction of its size, as its denominator, at which the JPEG decoder reads a picture to be reduced so much.
std::uint32_t jpegScaleFor(std::uint32_t reduction) {
    std::uint32_t scale = 1;
    while (scale < 8 && scale * 2 <= reduction) scale *= 2;
    return scale;
}

// The decoder jumps back here from a fault, so these functions hold nothing that has to be destroyed.
// A picture to be fitted within the largest size is decoded at an eighth, a quarter or a half of its size where that
// still covers what is wanted of it, which the decoder does from its coefficients at a fraction of the work.
bool readJpegHeader(JpegReading& reading, std::optional<Size> largest, std::uint32_t& width, std::uint32_t& height) {
    if (setjmp(reading.fault())) return false;
    jpeg_decompress_struct* jpeg = reading.get();
    if (jpeg_read_header(jpeg, TRUE) != JPEG_HEADER_OK) return false;
    if (!isWithinBounds(jpeg->image_width, jpeg->image_height)) return false;
    const std::uint32_t reduction = largest ? reductionToFit(jpeg->image_width, jpeg->image_height, *largest) : 1;
    const std::uint32_t scale = jpegScaleFor(reduction);
    // The coefficients that a progressive picture's decoder holds are taken once the decoding starts.
    if (reduction > 1) jpeg->mem->max_memory_to_use = kMostMemoryToReduce;
    jpeg->scale_num = 1;
    jpeg->scale_denom = scale;
    width = dividedUp(jpeg->image_width, scale);
    height = dividedUp(jpeg->image_height, scale);
    // Blue, green, red and alpha bytes are the pixels of an opaque picture as they lie in memory.
    jpeg->out_color_space = JCS_EXT_BGRA;
    jpeg->quantize_colors = FALSE;
    jpeg_start_decompress(jpeg);
    return jpeg->output_width == width && jpeg->output_height == height && jpeg->output_components == 4;
}

bool readJpegRows(JpegReading& reading, std::uint32_t* row, RowReduction& reduction) {
    if (setjmp(reading.fault())) return false;
    jpeg_decompress_struct* jpeg = reading.get();
    while (jpeg->output_scanline < jpeg->output_height) {
        JSAMPROW rows[] = {reinterpret_cast<JSAMPROW>(row)};
        if (jpeg_read_scanlines(jpeg, rows, 1) != 1) return false;
        reduction.add(row);
    }
    jpeg_finish_decompress(jpeg);
    return true;
}

bool readJpegRows(JpegReading& reading, Image& image) {
    if (setjmp(reading.fault())) return false;
    jpeg_decompress_struct* jpeg = reading.get();
    while (jpeg->output_scanline < jpeg->output_height) {
        JSAMPROW row[] = {reinterpret_cast<JSAMPROW>(image.pixels.data() +
                                                     static_cast<std::size_t>(jpeg->output_scanline) * image.width)};
        if (jpeg_read_scanlines(jpeg, row, 1) != 1) return false;
    }
    jpeg_finish_decompress(jpeg);
    return true;
}

std::shared_ptr<Image> decodeJpeg(std::string_view bytes, std::optional<Size> largest) {
    if (hasTooManyScans(bytes)) return nullptr;
    JpegReading reading(bytes);
    std::uint32_t width = 0, height = 0;
    if (!readJpegHeader(reading, largest, width, height)) return nullptr;
    const std::uint32_t reduction = largest ? reductionToFit(width, height, *largest) : 1;
    if (reduction > 1) {
        RowReduction smaller(width, height, reduction);
        std::vector<std::uint32_t> row(width);
        if (!readJpegRows(reading, row.data(), smaller)) return nullptr;
        return smaller.take();
    }
    auto image = std::make_shared<Image>(static_cast<int>(width), static_cast<int>(height));
    if (!readJpegRows(reading, *image)) return nullptr;
    return image;
}

}  // namespace

std::shared_ptr<Image> Image::decode(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return decodePng(bytes, std::nullopt);
    if (bytes.starts_with(kJpegSignature)) return decodeJpeg(bytes, std::nullopt);
    return nullptr;
}

std::shared_ptr<Image> Image::decode(std::string_view bytes, Size largest) {
    if (bytes.starts_with(kPngSignature)) return decodePng(bytes, largest);
    if (bytes.starts_with(kJpegSignature)) return decodeJpeg(bytes, largest);
    return nullptr;
}

std::optional<Size> Image::sizeInHeader(std::string_view bytes, Size largest) {
    const auto whole = sizeInHeader(bytes);
    if (!whole) return std::nullopt;
    auto width = static_cast<std::uint32_t>(whole->width), height = static_cast<std::uint32_t>(whole->height);
    if (bytes.starts_with(kJpegSignature)) {
        const std::uint32_t scale = jpegScaleFor(reductionToFit(width, height, largest));
        width = dividedUp(width, scale);
        height = dividedUp(height, scale);
    }
    const std::uint32_t reduction = reductionToFit(width, height, largest);
    return Size(static_cast<float>(dividedUp(width, reduction)), static_cast<float>(dividedUp(height, reduction)));
}

}  // namespace engine
