// The JPEG library's header needs these before it.
#include <cstddef>
#include <cstdio>

#include <gmock/gmock.h>
#include <jpeglib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <functional>

#include "Engine/Graphics/Image.h"

using namespace engine;

namespace {

std::string bigEndian32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return bigEndian32(static_cast<std::uint32_t>(data.size())) + typed + bigEndian32(static_cast<std::uint32_t>(crc));
}

// A grey PNG of one pixel of 0x80, with these chunks between its header and its pixel's data.
std::string onePixelPng(bool isInterlaced, const std::string& before, const std::string& data) {
    const std::string header =
        bigEndian32(1) + bigEndian32(1) + std::string("\x08\x00\x00\x00", 4) + static_cast<char>(isInterlaced ? 1 : 0);
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + before + data + pngChunk("IEND", "");
}

std::string packed(const std::string& bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION);
    out.resize(size);
    return out;
}

// The compressed data of the pixel's row, which goes on past it to inflate to a gigabyte of zeros: the same packed
// megabyte over and over, each copy standing alone.
std::string rowAndAGigabyteOfZeros() {
    constexpr int kMegabytes = 1024;
    const std::string row("\x00\x80", 2), megabyte(1 << 20, '\0');
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const auto deflated = [&](const std::string& in, int flush) {
        std::string out(compressBound(static_cast<uLong>(in.size())) + 64, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        stream.avail_in = static_cast<uInt>(in.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        deflate(&stream, flush);
        out.resize(out.size() - stream.avail_out);
        return out;
    };
    std::string data = deflated(row, Z_FULL_FLUSH);
    const std::string zeros = deflated(megabyte, Z_FULL_FLUSH);
    for (int copy = 0; copy < kMegabytes; ++copy) data += zeros;
    std::string end = deflated("", Z_FINISH);
    deflateEnd(&stream);
    // The check sum that ends the data, of the row and all the zeros.
    uLong sum = adler32(1, reinterpret_cast<const Bytef*>(row.data()), static_cast<uInt>(row.size()));
    const uLong ofZeros =
        adler32(1, reinterpret_cast<const Bytef*>(megabyte.data()), static_cast<uInt>(megabyte.size()));
    for (int copy = 0; copy < kMegabytes; ++copy) sum = adler32_combine(sum, ofZeros, static_cast<z_off_t>(1 << 20));
    end.replace(end.size() - 4, 4, bigEndian32(static_cast<std::uint32_t>(sum)));
    return data + end;
}

// The pixels of a flat picture, as a progressive JPEG that the JPEG library makes in its own way.
std::string progressiveJpeg(int width, int height) {
    jpeg_compress_struct writing{};
    jpeg_error_mgr errors{};
    writing.err = jpeg_std_error(&errors);
    jpeg_create_compress(&writing);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&writing, &bytes, &size);
    writing.image_width = static_cast<JDIMENSION>(width);
    writing.image_height = static_cast<JDIMENSION>(height);
    writing.input_components = 3;
    writing.in_color_space = JCS_RGB;
    jpeg_set_defaults(&writing);
    jpeg_simple_progression(&writing);
    jpeg_start_compress(&writing, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * 3, 0x80);
    while (writing.next_scanline < writing.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&writing, rows, 1);
    }
    jpeg_finish_compress(&writing);
    jpeg_destroy_compress(&writing);
    std::string jpeg(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return jpeg;
}

long highestResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

// A PNG's decoder reads no further than the last row of the picture, whatever the compressed data holds after it: here
// a gigabyte of zeros in a megabyte, and then a chunk broken on purpose, which a decoder that went on would stop at.
TEST(ImageDecoding, APngIsReadNoFurtherThanItsLastRow) {
    const std::string data = rowAndAGigabyteOfZeros();
    std::string chunks;
    constexpr std::size_t kChunk = 1 << 16;
    for (std::size_t at = 0; at < data.size(); at += kChunk) chunks += pngChunk("IDAT", data.substr(at, kChunk));
    chunks[chunks.size() - 1] ^= 1;
    for (const bool isInterlaced : {false, true}) {
        SCOPED_TRACE(isInterlaced ? "interlaced" : "in rows");
        const auto image = Image::decode(onePixelPng(isInterlaced, "", chunks));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->pixels, std::vector<std::uint32_t>{0xff808080});
    }
}

// A PNG's texts are no part of its picture, and a decoder that kept them could be made to hold a hundred texts of 8 MB
// each, packed into less than a megabyte.
TEST(ImageDecoding, APngsTextsAreNotKept) {
    constexpr int kTexts = 100;
    const std::string text = pngChunk("zTXt", std::string("note\0\0", 6) + packed(std::string(7'900'000, ' ')));
    std::string texts;
    for (int count = 0; count < kTexts; ++count) texts += text;
    const std::string png = onePixelPng(false, texts, pngChunk("IDAT", packed(std::string("\x00\x80", 2))));
    ASSERT_LT(png.size(), 1u << 20);

    const long before = highestResidentKilobytes();
    const auto image = Image::decode(png);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixels, std::vector<std::uint32_t>{0xff808080});
    EXPECT_LT(highestResidentKilobytes() - before, 64 * 1024);
}

// The decoder of a progressive JPEG is given a bounded working memory, which is enough for one of the largest side as
// an encoder makes it, with the colour shared between four pixels.
TEST(ImageDecoding, AProgressiveJpegOfTheLargestSideReads) {
    constexpr int kSide = static_cast<int>(Image::kLargestSide);
    const auto image = Image::decode(progressiveJpeg(kSide, kSide));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), Size(kSide, kSide));
    EXPECT_EQ(image->colorAt(kSide / 2, kSide / 2), (Color{0x80, 0x80, 0x80, 0xff}));
}

namespace {

// A progressive JPEG of the largest side with its last scan repeated until it has that many, each repeat after these
// bytes: the decoder takes each as it does a scan of an encoder's, and skips bytes that stand before a marker.
std::string jpegOfScans(int scans, const std::string& before = "") {
    constexpr int kSide = static_cast<int>(Image::kLargestSide);
    const std::string jpeg = progressiveJpeg(kSide, kSide);
    const std::string scanMark("\xff\xda", 2);
    int made = 0;
    for (auto at = jpeg.find(scanMark); at != std::string::npos; at = jpeg.find(scanMark, at + 2)) ++made;
    const auto lastScan = jpeg.rfind(scanMark);
    const std::string repeated = jpeg.substr(lastScan, jpeg.size() - 2 - lastScan);
    std::string bytes = jpeg.substr(0, jpeg.size() - 2);
    for (; made < scans; ++made) bytes += before + repeated;
    return bytes + "\xff\xd9";
}

// How much the highest resident set of a process grows while it runs `work`, in a copy of this one made for it.
long residentGrowthKilobytesOf(const std::function<void()>& work) {
    int pipe[2];
    if (::pipe(pipe) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        const long before = highestResidentKilobytes();
        work();
        const long growth = highestResidentKilobytes() - before;
        [[maybe_unused]] const auto written = ::write(pipe[1], &growth, sizeof growth);
        _exit(0);
    }
    ::close(pipe[1]);
    long growth = -1;
    if (::read(pipe[0], &growth, sizeof growth) != sizeof growth) growth = -1;
    ::close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return growth;
}

}  // namespace

// A progressive JPEG of more scans than the decoder reads is refused before the decoder takes any of its working
// memory, which reading its first thousand scans would fill; one of as many as it reads still reads.
TEST(ImageDecoding, AJpegOfTooManyScansIsRefusedBeforeItsWorkingMemoryIsTaken) {
    // Also with a comment before each repeat, and a byte after the comment that is none of its.
    for (const std::string& before : {std::string(), std::string("\xff\xfe\x00\x04no\x5a", 7)}) {
        SCOPED_TRACE(before.empty() ? "scan after scan" : "with a comment and a stray byte before each repeat");
        const std::string tooMany = jpegOfScans(5000, before);
        EXPECT_EQ(Image::decode(tooMany), nullptr);
        const long growth = residentGrowthKilobytesOf([&] { Image::decode(tooMany); });
        ASSERT_GE(growth, 0);
        EXPECT_LT(growth, 4 * 1024);
    }
    const auto image = Image::decode(jpegOfScans(20));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->colorAt(5, 5), (Color{0x80, 0x80, 0x80, 0xff}));
}

namespace {

// Each pixel of the picture `whole` stands for in the picture reduced by `factor` a side: the mean of each channel,
// rounded to the nearest level.
std::uint32_t meanOfSquare(const Image& whole, int factor, int x, int y) {
    std::uint64_t sums[4] = {};
    std::uint64_t count = 0;
    for (int row = y * factor; row < std::min(whole.height, (y + 1) * factor); ++row) {
        for (int column = x * factor; column < std::min(whole.width, (x + 1) * factor); ++column) {
            const std::uint32_t pixel = whole.pixels[static_cast<std::size_t>(row) * whole.width + column];
            for (int channel = 0; channel < 4; ++channel) sums[channel] += pixel >> (channel * 8) & 0xff;
            ++count;
        }
    }
    std::uint32_t mean = 0;
    for (int channel = 0; channel < 4; ++channel) {
        mean |= static_cast<std::uint32_t>((sums[channel] + count / 2) / count) << (channel * 8);
    }
    return mean;
}

// The pixels of an opaque picture as an interlaced PNG, which comes in seven passes over the picture.
std::string interlacedPng(const Image& opaque) {
    struct Pass {
        int x, y, columnStep, rowStep;
    };
    constexpr Pass kPasses[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::string rows;
    for (const Pass& pass : kPasses) {
        if (pass.x >= opaque.width) continue;
        for (int y = pass.y; y < opaque.height; y += pass.rowStep) {
            rows += '\0';
            for (int x = pass.x; x < opaque.width; x += pass.columnStep) {
                const std::uint32_t pixel = opaque.pixels[static_cast<std::size_t>(y) * opaque.width + x];
                rows += {static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8), static_cast<char>(pixel)};
            }
        }
    }
    const std::string header = bigEndian32(static_cast<std::uint32_t>(opaque.width)) +
                               bigEndian32(static_cast<std::uint32_t>(opaque.height)) +
                               std::string("\x08\x02\x00\x00\x01", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", packed(rows)) +
           pngChunk("IEND", "");
}

std::string flatPictureOfTheLargestSide(Image::Format format) {
    constexpr int kSide = static_cast<int>(Image::kLargestSide);
    Image flat(kSide, kSide);
    fillPixels(flat.pixels.data(), flat.pixels.size(), 0xff808080);
    return flat.encode(format).value_or("");
}

}  // namespace

// A picture larger than wanted comes smaller by the least whole factor that fits it within, each of its pixels the
// mean of the square it stands for; one that fits comes as it is.
TEST(ImageDecoding, APictureLargerThanWantedComesSmaller) {
    Image patterned(10, 7);
    for (int y = 0; y < patterned.height; ++y) {
        for (int x = 0; x < patterned.width; ++x) {
            const auto level = static_cast<std::uint32_t>(x * 25 + y * 3);
            patterned.pixels[static_cast<std::size_t>(y) * patterned.width + x] =
                0xff000000 | level << 16 | (255 - level) << 8 | static_cast<std::uint32_t>(y * 30);
        }
    }
    const std::string interlaced = interlacedPng(patterned);
    ASSERT_EQ(Image::decode(interlaced)->pixels, patterned.pixels);
    patterned.pixels[12] = 0x80402010;  // translucent, and so premultiplied as it is read
    const std::string plain = patterned.encode(Image::Format::Png).value();

    struct Case {
        Size largest;
        int factor;
    };
    // The width asks for 3 and the height for 2: the larger goes for both.
    for (const std::string& png : {plain, interlaced}) {
        const auto whole = Image::decode(png);
        ASSERT_NE(whole, nullptr);
        for (const Case& wanted : {Case{{4, 4}, 3}, Case{{1, 1}, 10}, Case{{5, 100}, 2}, Case{{10, 7}, 1}}) {
            SCOPED_TRACE(testing::Message() << (png == plain ? "plain, " : "interlaced, ") << wanted.largest.width
                                            << " x " << wanted.largest.height);
            const auto smaller = Image::decode(png, wanted.largest);
            ASSERT_NE(smaller, nullptr);
            const auto dividedUp = [&wanted](int side) { return (side + wanted.factor - 1) / wanted.factor; };
            ASSERT_EQ(smaller->size(), Size(dividedUp(10), dividedUp(7)));
            for (int y = 0; y < smaller->height; ++y) {
                for (int x = 0; x < smaller->width; ++x) {
                    EXPECT_EQ(smaller->pixels[static_cast<std::size_t>(y) * smaller->width + x],
                              meanOfSquare(*whole, wanted.factor, x, y))
                        << x << ", " << y;
                }
            }
        }
    }
    EXPECT_EQ(Image::decode(plain, {100, 100})->pixels, Image::decode(plain)->pixels);
}

// A picture of the largest side to be shown small is read in little more memory than the small picture, a JPEG and
// a PNG alike, where read whole it would take 64 MB; and what decode() refuses, it refuses too.
TEST(ImageDecoding, APictureShownSmallIsReadInTheMemoryOfTheSmallPicture) {
    for (const auto format : {Image::Format::Png, Image::Format::Jpeg}) {
        SCOPED_TRACE(format == Image::Format::Png ? "PNG" : "JPEG");
        const std::string bytes = flatPictureOfTheLargestSide(format);
        const auto image = Image::decode(bytes, {260, 450});
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->size(), Size(256, 256));
        EXPECT_EQ(image->colorAt(128, 128), (Color{0x80, 0x80, 0x80, 0xff}));
        const long growth = residentGrowthKilobytesOf([&] { Image::decode(bytes, {260, 450}); });
        ASSERT_GE(growth, 0);
        EXPECT_LT(growth, 8 * 1024);
        const std::string cut = bytes.substr(0, bytes.size() / 2);
        EXPECT_EQ(Image::decode(cut, {260, 450}) == nullptr, Image::decode(cut) == nullptr);
    }
    // Refused for its scans, where read whole a picture of fewer scans reads; shown small, one of the largest side is
    // refused for its coefficients as well (below).
    EXPECT_EQ(Image::decode(jpegOfScans(5000), {260, 450}), nullptr);
    EXPECT_NE(Image::decode(jpegOfScans(20)), nullptr);
}

// A picture whose decoder holds the whole of it before its rows come (an interlaced PNG's pixels, a progressive JPEG's
// coefficients) is read small only when that takes little: one of the largest side is refused before its working
// memory is taken, and one of half that side reads. Read whole, each reads.
TEST(ImageDecoding, APictureReadWholeFirstIsReadSmallOnlyWhenThatTakesLittle) {
    constexpr Size kShown{260, 450};
    for (const int side : {static_cast<int>(Image::kLargestSide), static_cast<int>(Image::kLargestSide) / 2}) {
        Image flat(side, side);
        fillPixels(flat.pixels.data(), flat.pixels.size(), 0xff808080);
        for (const std::string& bytes : {interlacedPng(flat), progressiveJpeg(side, side)}) {
            SCOPED_TRACE(testing::Message()
                         << (bytes.starts_with("\x89PNG") ? "interlaced PNG " : "progressive JPEG ") << side);
            EXPECT_NE(Image::decode(bytes), nullptr);
            const bool isTaken = side < static_cast<int>(Image::kLargestSide);
            const auto small = Image::decode(bytes, kShown);
            EXPECT_EQ(small != nullptr, isTaken);
            if (isTaken) {
                ASSERT_NE(small, nullptr);
                EXPECT_EQ(small->colorAt(small->width / 2, small->height / 2), (Color{0x80, 0x80, 0x80, 0xff}));
                continue;
            }
            const long growth = residentGrowthKilobytesOf([&] { Image::decode(bytes, kShown); });
            ASSERT_GE(growth, 0);
            EXPECT_LT(growth, 8 * 1024);
        }
    }
}

// The size that a picture comes at when it is shown small is known from its header, before it is decoded: whether it
// fits or is reduced, and for a JPEG whichever fraction its decoder reads it at.
TEST(ImageDecoding, TheSizeOfAPictureShownSmallIsKnownFromItsHeader) {
    for (const auto format : {Image::Format::Png, Image::Format::Jpeg}) {
        for (const Size whole : {Size(1000, 333), Size(17, 4096), Size(260, 450)}) {
            Image flat(static_cast<int>(whole.width), static_cast<int>(whole.height));
            fillPixels(flat.pixels.data(), flat.pixels.size(), 0xff808080);
            const std::string bytes = flat.encode(format).value();
            for (const Size largest : {Size(100, 100), Size(260, 450), Size(3, 1000), Size(1, 1)}) {
                SCOPED_TRACE(testing::Message()
                             << (format == Image::Format::Png ? "PNG " : "JPEG ") << whole.width << " x "
                             << whole.height << " within " << largest.width << " x " << largest.height);
                const auto decoded = Image::decode(bytes, largest);
                ASSERT_NE(decoded, nullptr);
                EXPECT_LE(decoded->width, largest.width);
                EXPECT_LE(decoded->height, largest.height);
                EXPECT_EQ(Image::sizeInHeader(bytes, largest), decoded->size());
            }
        }
    }
    EXPECT_EQ(Image::sizeInHeader("no picture", {10, 10}), std::nullopt);
}
