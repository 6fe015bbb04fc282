// The JPEG library's header needs these before it.
#include <cstddef>
#include <cstdio>

#include <gmock/gmock.h>
#include <jpeglib.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <csetjmp>
#include <functional>
#include <random>
#include <thread>

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Reduction.h"
#include "Tests/Support/ProgressiveJpeg.h"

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
        EXPECT_THAT(image->pixels, testing::ElementsAre(0xff808080));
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
    EXPECT_THAT(image->pixels, testing::ElementsAre(0xff808080));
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

// How much the highest resident set of a process grows while it runs `work`, in a copy of this one made for it. The
// allocator serves a block from the memory that it holds free before it asks the system for more, and what earlier work
// freed may still be resident: a copy that reused it would count none of it. So that is handed back first, and the copy
// keeps large blocks apart and gives freed ones back as the picture cache's decoding threads have it, whatever earlier
// work did to the allocator's thresholds.
long residentGrowthKilobytesOf(const std::function<void()>& work) {
    malloc_trim(0);
    int pipe[2];
    if (::pipe(pipe) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        mallopt(M_MMAP_THRESHOLD, 256 * 1024);
        mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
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

// Each pixel of `whole` reduced to `smaller`, exactly: the mean of each channel over the part of the picture that the
// pixel covers, each pixel of that weighed by how much of it lies there.
std::array<double, 4> areaMean(const Image& whole, Size smaller, int x, int y) {
    const double across = whole.width / smaller.width, down = whole.height / smaller.height;
    const auto overlap = [](double begin, double end, int at) {
        return std::max(0.0, std::min(end, at + 1.0) - std::max(begin, static_cast<double>(at)));
    };
    std::array<double, 4> sums{};
    double weights = 0;
    for (int row = static_cast<int>(y * down); row < std::min(whole.height, static_cast<int>((y + 1) * down) + 1);
         ++row) {
        for (int column = static_cast<int>(x * across);
             column < std::min(whole.width, static_cast<int>((x + 1) * across) + 1); ++column) {
            const double weight =
                overlap(x * across, (x + 1) * across, column) * overlap(y * down, (y + 1) * down, row);
            const std::uint32_t pixel = whole.pixels[static_cast<std::size_t>(row) * whole.width + column];
            for (int channel = 0; channel < 4; ++channel) sums[channel] += weight * (pixel >> (channel * 8) & 0xff);
            weights += weight;
        }
    }
    for (double& sum : sums) sum /= weights;
    return sums;
}

// The pixels of an opaque picture as an interlaced PNG, which comes in seven passes over the picture, with these chunks
// before its pixels' data.
std::string interlacedPng(const Image& opaque, const std::string& before = "") {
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
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + before + pngChunk("IDAT", packed(rows)) +
           pngChunk("IEND", "");
}

Image flatPicture(int side) {
    Image flat(side, side);
    fillPixels(flat.pixels.data(), flat.pixels.size(), 0xff808080);
    return flat;
}

std::string flatPictureOfTheLargestSide(Image::Format format) {
    return flatPicture(static_cast<int>(Image::kLargestSide)).encode(format).value_or("");
}

// As the picture cache bounds a downloaded picture on a screen of 1280 x 720.
constexpr Image::Bound kScreenOf1280{4 * 1280 * 720, 1280};

}  // namespace

// A picture of more pixels than its bound comes smaller, to no more than that many, each of its pixels the mean of the
// part that it covers, and never narrower than the bound's width where it was as wide; one within it comes whole.
TEST(ImageDecoding, APictureOfMorePixelsThanItsBoundComesSmaller) {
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
        Image::Bound bound;
        Size size;
    };
    const Case cases[] = {{{20, 1}, {5, 4}}, {{20, 8}, {8, 6}},  {{1, 1}, {1, 1}},
                          {{35, 1}, {7, 5}}, {{69, 1}, {10, 6}}, {{70, 99}, {10, 7}}};
    for (const std::string& png : {plain, interlaced}) {
        const auto whole = Image::decode(png);
        ASSERT_NE(whole, nullptr);
        for (const Case& wanted : cases) {
            SCOPED_TRACE(testing::Message() << (png == plain ? "plain, " : "interlaced, ") << wanted.bound.pixels
                                            << " pixels, " << wanted.bound.leastWidth << " across");
            EXPECT_EQ(Image::sizeWithin(whole->size(), wanted.bound), wanted.size);
            const auto smaller = Image::decode(png, wanted.bound);
            ASSERT_NE(smaller, nullptr);
            ASSERT_EQ(smaller->size(), wanted.size);
            for (int y = 0; y < smaller->height; ++y) {
                for (int x = 0; x < smaller->width; ++x) {
                    const std::uint32_t pixel = smaller->pixels[static_cast<std::size_t>(y) * smaller->width + x];
                    const auto mean = areaMean(*whole, wanted.size, x, y);
                    for (int channel = 0; channel < 4; ++channel) {
                        EXPECT_NEAR(pixel >> (channel * 8) & 0xff, mean[channel], 0.5 + 1e-4)
                            << x << ", " << y << ", channel " << channel;
                    }
                }
            }
        }
    }
    EXPECT_EQ(Image::decode(plain, {70, 1})->pixels, Image::decode(plain)->pixels);
}

// The reduction comes within a few hundredths of a level of the exact mean of each part, before rounding, at ratios
// near one, where a smaller pixel takes two or three of the larger (as after the JPEG decoder's own halvings), and far
// from one, where it takes many; a sharp pattern and a noisy one, in every channel, across rows of every length that
// its vectors split unevenly.
TEST(ImageDecoding, AReductionKeepsTheMeanOfEachPart) {
    Image noisy(97, 61), sharp(97, 61);
    std::uint32_t seed = 7;
    for (std::size_t at = 0; at < noisy.pixels.size(); ++at) {
        seed = seed * 1664525 + 1013904223;
        noisy.pixels[at] = seed;
        const int x = static_cast<int>(at % 97), y = static_cast<int>(at / 97);
        sharp.pixels[at] = (x + y) % 2 ? 0xffffffff : 0xff000000 | static_cast<std::uint32_t>(x * 2) << 8;
    }
    const Size sizes[] = {{91, 57}, {90, 60}, {97, 30}, {48, 30}, {30, 20}, {13, 9}, {7, 61}, {1, 1}};
    for (const auto vectors : RowReduction::vectorsOffered()) {
        for (const Image* whole : {&noisy, &sharp}) {
            for (const Size& size : sizes) {
                SCOPED_TRACE(testing::Message()
                             << (vectors == RowReduction::Vectors::Wide ? "wide, " : "narrow, ")
                             << (whole == &noisy ? "noisy to " : "sharp to ") << size.width << " x " << size.height);
                RowReduction reduction(whole->size(), size, vectors);
                for (int y = 0; y < whole->height; ++y) {
                    EXPECT_FALSE(reduction.isWhole());
                    reduction.add(whole->pixels.data() + static_cast<std::size_t>(y) * whole->width);
                }
                const auto smaller = reduction.take();
                ASSERT_NE(smaller, nullptr);
                ASSERT_EQ(smaller->size(), size);
                double worst = 0;
                for (int y = 0; y < smaller->height; ++y) {
                    for (int x = 0; x < smaller->width; ++x) {
                        const std::uint32_t pixel = smaller->pixels[static_cast<std::size_t>(y) * smaller->width + x];
                        const auto mean = areaMean(*whole, size, x, y);
                        for (int channel = 0; channel < 4; ++channel) {
                            worst = std::max(worst, std::abs((pixel >> (channel * 8) & 0xff) - mean[channel]));
                        }
                    }
                }
                EXPECT_LT(worst, 0.5 + 0.05);
            }
        }
    }
}

// Where each smaller pixel takes two of the larger, as at fifteen sixteenths, they are weighed four at a time: each
// from its own pair of pixels and weights, and in the same pixels with either vectors.
TEST(ImageDecoding, AReductionOfFifteenSixteenthsWeighsEachPixelFromItsOwnPair) {
    Image noisy(96, 48);
    std::uint32_t seed = 11;
    for (std::uint32_t& pixel : noisy.pixels) {
        seed = seed * 1664525 + 1013904223;
        pixel = seed;
    }
    const Size size(90, 45);
    Image::Pixels first;
    for (const auto vectors : RowReduction::vectorsOffered()) {
        SCOPED_TRACE(vectors == RowReduction::Vectors::Wide ? "wide" : "narrow");
        RowReduction reduction(noisy.size(), size, vectors);
        for (int y = 0; y < noisy.height; ++y) reduction.add(noisy.pixels.data() + static_cast<std::size_t>(y) * 96);
        const auto smaller = reduction.take();
        ASSERT_NE(smaller, nullptr);
        double worst = 0;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                const std::uint32_t pixel = smaller->pixels[static_cast<std::size_t>(y) * size.width + x];
                const auto mean = areaMean(noisy, size, x, y);
                for (int channel = 0; channel < 4; ++channel) {
                    worst = std::max(worst, std::abs((pixel >> (channel * 8) & 0xff) - mean[channel]));
                }
            }
        }
        EXPECT_LT(worst, 0.5 + 0.05);
        if (first.empty()) first = smaller->pixels;
        EXPECT_EQ(smaller->pixels, first);
    }
}

// A translucent PNG's pixels are premultiplied as they are read, each colour times its alpha and rounded down, and an
// opaque one's come as they are.
TEST(ImageDecoding, ATranslucentPngIsPremultiplied) {
    constexpr int kWidth = 7, kHeight = 3;
    std::string rows;
    std::vector<std::uint32_t> wanted;
    for (int y = 0; y < kHeight; ++y) {
        rows += '\0';
        for (int x = 0; x < kWidth; ++x) {
            const auto red = static_cast<std::uint32_t>(40 * x + 11), green = static_cast<std::uint32_t>(255 - 30 * x),
                       blue = static_cast<std::uint32_t>(90 * y), alpha = static_cast<std::uint32_t>(x * 41 + y * 2);
            rows +=
                {static_cast<char>(red), static_cast<char>(green), static_cast<char>(blue), static_cast<char>(alpha)};
            wanted.push_back(alpha << 24 | red * alpha / 255 << 16 | green * alpha / 255 << 8 | blue * alpha / 255);
        }
    }
    const std::string header = bigEndian32(kWidth) + bigEndian32(kHeight) + std::string("\x08\x06\x00\x00\x00", 5);
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) +
                            pngChunk("IDAT", packed(rows)) + pngChunk("IEND", "");
    const auto image = Image::decode(png);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixels, wanted);

    Image opaque(kWidth, kHeight);
    for (std::size_t at = 0; at < opaque.pixels.size(); ++at) opaque.pixels[at] = 0xff000000 | 0x010305 * at;
    EXPECT_EQ(Image::decode(opaque.encode(Image::Format::Png).value())->pixels, opaque.pixels);
}

// Within four screens of pixels, every poster and banner that a server sends comes whole, one just over the window's
// size too; a larger one comes to that many pixels, and a narrow one keeps the window's width.
TEST(ImageDecoding, APictureWithinFourScreensOfPixelsComesWhole) {
    struct Case {
        Size whole;
        Size within;
    };
    const Case cases[] = {{{1300, 700}, {1300, 700}},   {{1920, 1080}, {1920, 1080}}, {{1000, 2400}, {1000, 2400}},
                          {{2560, 1440}, {2560, 1440}}, {{4096, 4096}, {1920, 1920}}, {{4096, 1000}, {3886, 948}},
                          {{1000, 4096}, {1000, 4096}}, {{1400, 4096}, {1280, 3745}}};
    for (const Case& wanted : cases) {
        SCOPED_TRACE(testing::Message() << wanted.whole.width << " x " << wanted.whole.height);
        EXPECT_EQ(Image::sizeWithin(wanted.whole, kScreenOf1280), wanted.within);
    }
}
// A picture of the largest side to be shown small is read in little more memory than the small picture, a JPEG and
// a PNG alike, where read whole it would take 64 MB; and what decode() refuses, it refuses too.
TEST(ImageDecoding, APictureShownSmallIsReadInTheMemoryOfTheSmallPicture) {
    constexpr Image::Bound kShown{260 * 450, 260};
    for (const auto format : {Image::Format::Png, Image::Format::Jpeg}) {
        SCOPED_TRACE(format == Image::Format::Png ? "PNG" : "JPEG");
        const std::string bytes = flatPictureOfTheLargestSide(format);
        const auto image = Image::decode(bytes, kShown);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->size(), Size(342, 342));
        EXPECT_EQ(image->colorAt(171, 171), (Color{0x80, 0x80, 0x80, 0xff}));
        const long growth = residentGrowthKilobytesOf([&] { Image::decode(bytes, kShown); });
        ASSERT_GE(growth, 0);
        EXPECT_LT(growth, 8 * 1024);
        const std::string cut = bytes.substr(0, bytes.size() / 2);
        EXPECT_EQ(Image::decode(cut, kShown) == nullptr, Image::decode(cut) == nullptr);
    }
    EXPECT_EQ(Image::decode(jpegOfScans(5000), kShown), nullptr);
    EXPECT_NE(Image::decode(jpegOfScans(20), kShown), nullptr);
}

// A picture whose decoder holds the whole of it before its rows come (an interlaced PNG's pixels, a progressive JPEG's
// coefficients) reads within the screen up to the largest side, as phones and cameras write them; one whose decoder
// would hold more than any picture may, a progressive JPEG of the largest side with no colour shared, is refused
// before its working memory is taken.
TEST(ImageDecoding, APictureReadWholeFirstReadsUpToTheLargestSide) {
    constexpr int kSide = static_cast<int>(Image::kLargestSide);
    for (const int side : {kSide, 2900}) {
        for (const std::string& bytes : {interlacedPng(flatPicture(side)), progressiveJpeg(side, side)}) {
            SCOPED_TRACE(testing::Message()
                         << (bytes.starts_with("\x89PNG") ? "interlaced PNG " : "progressive JPEG ") << side);
            const auto shown = Image::decode(bytes, kScreenOf1280);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->size(), Image::sizeWithin(Size(side, side), kScreenOf1280));
            EXPECT_EQ(shown->colorAt(shown->width / 2, shown->height / 2), (Color{0x80, 0x80, 0x80, 0xff}));
        }
    }
    const std::string unshared = progressiveJpeg(kSide, kSide, false);
    EXPECT_EQ(Image::decode(unshared, kScreenOf1280), nullptr);
    EXPECT_EQ(Image::decode(unshared), nullptr);
    const long growth = residentGrowthKilobytesOf([&] { Image::decode(unshared, kScreenOf1280); });
    ASSERT_GE(growth, 0);
    EXPECT_LT(growth, 8 * 1024);
}

namespace {

// The address sanitizer's allocator holds freed blocks back for a while, so that what decoders take in turn adds up.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kIsFreedMemoryHeldBack = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kIsFreedMemoryHeldBack = true;
#else
constexpr bool kIsFreedMemoryHeldBack = false;
#endif
#else
constexpr bool kIsFreedMemoryHeldBack = false;
#endif

}  // namespace

// Only one decoder at a time holds as much of a picture as that: four progressive JPEGs of the largest side decoded on
// four threads at once take little more than one of them does.
TEST(ImageDecoding, DecodersThatHoldMuchOfAPictureTakeTurns) {
    if (kIsFreedMemoryHeldBack) GTEST_SKIP() << "the sanitizer's allocator holds freed blocks back";
    constexpr int kSide = static_cast<int>(Image::kLargestSide);
    constexpr Image::Bound kShown{260 * 450, 260};
    const std::string bytes = progressiveJpeg(kSide, kSide);
    const long one = residentGrowthKilobytesOf([&] { Image::decode(bytes, kShown); });
    std::atomic<int> read = 0;
    const long four = residentGrowthKilobytesOf([&] {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 4; ++thread) {
            threads.emplace_back([&] { read += Image::decode(bytes, kShown) != nullptr; });
        }
        threads.clear();
        if (read != 4) std::abort();
    });
    ASSERT_GT(one, 32 * 1024);
    ASSERT_GT(four, 0);
    EXPECT_LT(four, one * 3 / 2);
}

// The size that a picture comes at within a bound is known from its header, before it is decoded: whether it is whole
// or reduced, and for a JPEG whichever eighth its decoder reads it at first.
TEST(ImageDecoding, TheSizeOfAPictureWithinABoundIsKnownFromItsHeader) {
    for (const auto format : {Image::Format::Png, Image::Format::Jpeg}) {
        for (const Size whole : {Size(1000, 333), Size(17, 4096), Size(260, 450), Size(1999, 1001)}) {
            Image flat(static_cast<int>(whole.width), static_cast<int>(whole.height));
            fillPixels(flat.pixels.data(), flat.pixels.size(), 0xff808080);
            const std::string bytes = flat.encode(format).value();
            for (const Image::Bound bound :
                 {Image::Bound{10000, 100}, Image::Bound{260 * 450, 260}, Image::Bound{3000, 3}, Image::Bound{1, 1}}) {
                SCOPED_TRACE(testing::Message() << (format == Image::Format::Png ? "PNG " : "JPEG ") << whole.width
                                                << " x " << whole.height << " within " << bound.pixels << " pixels, "
                                                << bound.leastWidth << " across");
                const auto decoded = Image::decode(bytes, bound);
                ASSERT_NE(decoded, nullptr);
                EXPECT_EQ(decoded->size(), Image::sizeWithin(whole, bound));
                EXPECT_EQ(Image::sizeInHeader(bytes, bound), decoded->size());
                EXPECT_EQ(decoded->colorAt(decoded->width / 2, decoded->height / 2), (Color{0x80, 0x80, 0x80, 0xff}));
            }
        }
    }
    EXPECT_EQ(Image::sizeInHeader("no picture", Image::Bound{10, 10}), std::nullopt);
}

namespace {

struct LibraryReading {
    jpeg_decompress_struct jpeg{};
    jpeg_error_mgr errors{};
    std::jmp_buf fault{};
};

[[noreturn]] void leaveLibraryReading(j_common_ptr jpeg) {
    std::longjmp(reinterpret_cast<LibraryReading*>(jpeg->client_data)->fault, 1);
}

// The decoder jumps back here from a fault, so this holds nothing that has to be destroyed.
bool readAtAnEighth(LibraryReading& reading, std::string_view bytes, Image& into) {
    if (setjmp(reading.fault)) return false;
    jpeg_decompress_struct* jpeg = &reading.jpeg;
    jpeg_mem_src(jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(jpeg, TRUE);
    jpeg->scale_num = 1;
    jpeg->scale_denom = 8;
    jpeg->out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(jpeg);
    into = Image(static_cast<int>(jpeg->output_width), static_cast<int>(jpeg->output_height));
    while (jpeg->output_scanline < jpeg->output_height) {
        JSAMPROW row[] = {reinterpret_cast<JSAMPROW>(into.pixels.data() +
                                                     static_cast<std::size_t>(jpeg->output_scanline) * into.width)};
        jpeg_read_scanlines(jpeg, row, 1);
    }
    jpeg_finish_decompress(jpeg);
    return true;
}

// The JPEG library's own decode of the whole of a file at an eighth, its block smoothing as it comes; nothing where the
// library gives up on the file.
std::shared_ptr<Image> theLibrarysEighth(std::string_view bytes) {
    LibraryReading reading;
    reading.jpeg.err = jpeg_std_error(&reading.errors);
    reading.errors.error_exit = leaveLibraryReading;
    reading.errors.output_message = [](j_common_ptr) {};
    reading.jpeg.client_data = &reading;
    jpeg_create_decompress(&reading.jpeg);
    auto image = std::make_shared<Image>(0, 0);
    const bool isRead = readAtAnEighth(reading, bytes, *image);
    jpeg_destroy_decompress(&reading.jpeg);
    return isRead ? image : nullptr;
}

// The bound within which a picture comes at an eighth of its size, where the sizes divide by eight.
Image::Bound anEighthOf(int width, int height) {
    return {static_cast<std::size_t>(width / 8) * (height / 8), 1};
}

// Broad shading, sharp detail and a little grain in every colour, so that every coefficient of every block bears on
// the picture.
void patternedRow(int y, std::vector<JSAMPLE>& row) {
    const bool isGrey = row.size() % 3 != 0;
    const std::size_t width = isGrey ? row.size() : row.size() / 3;
    std::uint32_t seed = static_cast<std::uint32_t>(y) * 2654435761u;
    for (std::size_t x = 0; x < width; ++x) {
        seed = seed * 1664525 + 1013904223;
        const int grain = static_cast<int>(seed >> 28);
        const auto level = [](double value) { return static_cast<JSAMPLE>(std::clamp(value, 0.0, 255.0)); };
        const double shade = 128 + 100 * std::sin(static_cast<double>(x) / 37.0);
        if (isGrey) {
            row[x] = level(shade + ((x ^ static_cast<std::size_t>(y)) & 63) + grain);
            continue;
        }
        row[x * 3] = level(shade + grain);
        row[x * 3 + 1] = static_cast<JSAMPLE>((x ^ static_cast<std::size_t>(y)) & 255);
        row[x * 3 + 2] = level(128 + 90 * std::cos(y / 13.0 + static_cast<double>(x) / 50.0) + grain);
    }
}

using Colours = ProgressiveJpegRecipe::Colours;

struct CodedData {
    std::size_t begin;
    std::size_t end;
};

// The coded data of each scan of a well-made JPEG that brings later coefficients of one colour named in `colours`, up
// to the marker after it.
std::vector<CodedData> laterCoefficientsOf(const std::string& jpeg, std::string_view colours) {
    std::vector<CodedData> found;
    for (auto at = jpeg.find("\xff\xda"); at != std::string::npos; at = jpeg.find("\xff\xda", at + 2)) {
        const auto headerEnd = at + 2 + (static_cast<std::uint8_t>(jpeg[at + 2]) << 8 | jpeg[at + 3]);
        if (jpeg[at + 4] != 1 || jpeg[at + 7] == 0 || colours.find(jpeg[at + 5]) == std::string_view::npos) continue;
        auto end = jpeg.find('\xff', headerEnd);
        const auto isInTheData = [&](std::size_t next) {
            const auto byte = static_cast<std::uint8_t>(jpeg[next]);
            return byte == 0 || (byte >= 0xd0 && byte <= 0xd7);
        };
        while (end != std::string::npos && end + 1 < jpeg.size() && isInTheData(end + 1))
            end = jpeg.find('\xff', end + 2);
        if (end != std::string::npos && end + 1 < jpeg.size()) found.push_back({headerEnd, end});
    }
    return found;
}

// That data of the first colour replaced by seeded bytes that hold no marker.
std::string withGarbageInTheFirstColoursLaterScans(std::string jpeg) {
    std::uint32_t seed = 99;
    for (const CodedData& data : laterCoefficientsOf(jpeg, "\x01")) {
        for (auto byte = data.begin; byte < data.end; ++byte) {
            seed = seed * 1664525 + 1013904223;
            jpeg[byte] = static_cast<char>(seed >> 24 == 0xff ? 0x7f : seed >> 24);
        }
    }
    return jpeg;
}

}  // namespace

// A progressive JPEG read at an eighth comes exactly as the JPEG library's decode of the whole file at an eighth gives
// it, while its decoder is handed only what that is made of: the later coefficients of a colour that the eighth reads
// from the first alone are left out, where the picture's coefficients all come whole. At two eighths every scan bears
// on the picture, and all are handed.
TEST(ImageDecoding, AProgressiveJpegReadAtAnEighthComesAsTheWholeFileDoesAtAnEighth) {
    // The first coefficients of each colour in two steps, some of each colour's own and some together, with later
    // coefficients of every colour between them.
    const std::vector<jpeg_scan_info> firstInSteps = {
        {1, {0}, 0, 0, 0, 1},  {1, {0}, 1, 63, 0, 1},      {2, {1, 2}, 0, 0, 0, 1}, {1, {1}, 1, 63, 0, 0},
        {1, {2}, 1, 63, 0, 0}, {3, {0, 1, 2}, 0, 0, 1, 0}, {1, {0}, 1, 63, 1, 0}};
    // The first colour's later coefficients never come down to their last bit, so the library smooths its blocks from
    // them: every scan bears on the eighth.
    const std::vector<jpeg_scan_info> neverWhole = {
        {3, {0, 1, 2}, 0, 0, 0, 0}, {1, {0}, 1, 63, 0, 1}, {1, {1}, 1, 63, 0, 0}, {1, {2}, 1, 63, 0, 0}};
    struct Case {
        const char* name;
        ProgressiveJpegRecipe recipe;
        bool isShortened = true;
        std::function<std::string(std::string)> made = [](std::string jpeg) { return jpeg; };
    };
    const Case cases[] = {
        {"the library's order, colour shared between four pixels", {640, 384}},
        {"the library's order, no colour shared", {640, 384, Colours::NoneShared}},
        {"grey", {640, 384, Colours::Grey}},
        {"first coefficients in two steps, later ones between", {640, 384, Colours::SharedBetweenFour, firstInSteps}},
        {"a restart every five blocks", {640, 384, Colours::SharedBetweenFour, {}, 5}},
        {"an odd size", {1999, 1001}},
        {"later coefficients that never come whole", {640, 384, Colours::NoneShared, neverWhole}, false},
        {"garbage in the later coefficients",
         {640, 384, Colours::NoneShared},
         true,
         withGarbageInTheFirstColoursLaterScans},
        {"cut short before its third scan",
         {640, 384},
         false,
         [](std::string jpeg) {
             return jpeg.substr(0, jpeg.find("\xff\xda", jpeg.find("\xff\xda", jpeg.find("\xff\xda") + 2) + 2));
         }},
        {"cut short in its last scan",
         {640, 384, Colours::NoneShared},
         true,
         [](std::string jpeg) { return jpeg.substr(0, jpeg.size() - 2000); }},
    };
    for (const Case& made : cases) {
        SCOPED_TRACE(made.name);
        const int width = made.recipe.width, height = made.recipe.height;
        const std::string bytes = made.made(progressiveJpeg(made.recipe, patternedRow));
        const auto whole = theLibrarysEighth(bytes);
        ASSERT_NE(whole, nullptr);
        // The odd size comes a little smaller than its eighth, reduced from it.
        const Image::Bound bound = width % 8 ? Image::Bound{200 * 100, 1} : anEighthOf(width, height);
        const Size size = Image::sizeWithin(Size(width, height), bound);
        auto wanted = whole;
        if (size != whole->size()) {
            RowReduction reduction(whole->size(), size);
            for (int y = 0; y < whole->height; ++y) {
                reduction.add(whole->pixels.data() + static_cast<std::size_t>(y) * whole->width);
            }
            wanted = reduction.take();
        }

        const std::uint64_t before = Image::jpegBytesDecodedSoFar();
        const auto image = Image::decode(bytes, bound);
        const std::uint64_t handed = Image::jpegBytesDecodedSoFar() - before;
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->size(), size);
        EXPECT_EQ(image->pixels, wanted->pixels);
        // The colour is shared between four pixels: the decoder reads it at an eighth from more than its first
        // coefficients.
        std::size_t needed = bytes.size();
        const auto readFromTheFirstOnly = made.recipe.colours == Colours::SharedBetweenFour
                                              ? std::string_view("\x01")
                                              : std::string_view("\x01\x02\x03");
        for (const CodedData& data : laterCoefficientsOf(bytes, readFromTheFirstOnly)) {
            if (made.isShortened) needed -= data.end - data.begin;
        }
        EXPECT_EQ(handed, needed) << "of " << bytes.size();
        EXPECT_EQ(handed < bytes.size(), made.isShortened);

        const std::uint64_t beforeTwoEighths = Image::jpegBytesDecodedSoFar();
        EXPECT_NE(Image::decode(bytes, {static_cast<std::size_t>(width / 4) * (height / 4), 1}), nullptr);
        EXPECT_EQ(Image::jpegBytesDecodedSoFar() - beforeTwoEighths, bytes.size());
    }
}

// A progressive JPEG cut short anywhere, or with a few of its bytes after its header damaged, reads at an eighth as the
// library reads the whole of it at an eighth, or is refused where the library gives up: the bytes are read no further
// than they go, whatever markers the damage makes.
TEST(ImageDecoding, ADamagedProgressiveJpegReadsAtAnEighthAsTheWholeFileDoes) {
    constexpr int kWidth = 256, kHeight = 128;
    const std::string jpeg = progressiveJpeg({kWidth, kHeight, Colours::SharedBetweenFour, {}, 3}, patternedRow);
    const auto headerEnd = [&] {
        const auto scan = jpeg.find("\xff\xda");
        return scan + 2 + (static_cast<std::uint8_t>(jpeg[scan + 2]) << 8 | jpeg[scan + 3]);
    }();
    std::vector<std::string> damaged;
    for (std::size_t length = 0; length < jpeg.size(); length += 1 + length / 40)
        damaged.push_back(jpeg.substr(0, length));
    for (auto at = jpeg.find('\xff', 2); at != std::string::npos; at = jpeg.find('\xff', at + 1)) {
        for (std::size_t after = 0; after < 4 && at + after < jpeg.size(); ++after)
            damaged.push_back(jpeg.substr(0, at + after));
    }
    std::mt19937 random(2024);
    constexpr std::uint8_t kMarkerKinds[] = {0x00, 0xd0, 0xd3, 0xd8, 0xd9, 0xda, 0xc4, 0xdd, 0x01, 0x50, 0xfe, 0xe1};
    for (int copy = 0; copy < 400; ++copy) {
        std::string bytes = jpeg;
        for (int change = 0; change < 1 + copy % 3; ++change) {
            const std::size_t at = headerEnd + random() % (bytes.size() - headerEnd - 1);
            switch (random() % 3) {
                case 0: bytes[at] = static_cast<char>(random()); break;
                case 1:
                    bytes[at] = '\xff';
                    bytes[at + 1] = static_cast<char>(kMarkerKinds[random() % std::size(kMarkerKinds)]);
                    break;
                default: bytes[at] = '\xff'; break;
            }
        }
        damaged.push_back(bytes);
    }
    int read = 0;
    for (const std::string& bytes : damaged) {
        // Held in a block of its own length, so that a read past its end shows.
        const std::vector<char> held(bytes.begin(), bytes.end());
        const std::string_view view(held.data(), held.size());
        const auto wanted = theLibrarysEighth(view);
        const auto image = Image::decode(view, anEighthOf(kWidth, kHeight));
        ASSERT_EQ(image != nullptr, wanted != nullptr) << bytes.size() << " bytes";
        if (!image) continue;
        ++read;
        ASSERT_EQ(image->pixels, wanted->pixels) << bytes.size() << " bytes";
    }
    EXPECT_GT(read, static_cast<int>(damaged.size()) / 2);
}

// A part of a picture comes as the same part of the picture that its bound gives: whole or reduced, from a PNG in
// rows, interlaced or translucent, or a JPEG in one scan or several, and by either vectors' reduction. A part that
// does not lie within that picture is refused.
TEST(ImageDecoding, APartOfAPictureComesAsThatPartOfTheWhole) {
    Image patterned(333, 217);
    std::uint32_t seed = 5;
    for (int y = 0; y < patterned.height; ++y) {
        for (int x = 0; x < patterned.width; ++x) {
            seed = seed * 1664525 + 1013904223;
            const auto level = static_cast<std::uint32_t>((x * 7 + y * 3) & 0xff);
            patterned.pixels[static_cast<std::size_t>(y) * patterned.width + x] =
                0xff000000 | level << 16 | (seed >> 24) << 8 | static_cast<std::uint32_t>(y & 0xff);
        }
    }
    Image translucent = patterned;
    for (std::size_t at = 0; at < translucent.pixels.size(); at += 7) translucent.pixels[at] = 0x80402010;
    // Every seventh pixel of one colour, which the interlaced picture names as clear.
    Image keyed = patterned;
    for (std::size_t at = 0; at < keyed.pixels.size(); at += 7) keyed.pixels[at] = 0xff102030;
    const std::pair<const char*, std::string> pictures[] = {
        {"PNG", patterned.encode(Image::Format::Png).value()},
        {"translucent PNG", translucent.encode(Image::Format::Png).value()},
        {"interlaced PNG", interlacedPng(patterned)},
        {"translucent interlaced PNG", interlacedPng(keyed, pngChunk("tRNS", std::string("\0\x10\0\x20\0\x30", 6)))},
        {"JPEG", patterned.encode(Image::Format::Jpeg).value()},
        {"progressive JPEG", progressiveJpeg(333, 217)}};
    for (const auto& [name, bytes] : pictures) {
        for (const Image::Bound bound :
             {Image::Bound{333 * 217, 1}, Image::Bound{150 * 98, 1}, Image::Bound{30 * 20, 1}}) {
            const auto whole = Image::decode(bytes, bound);
            ASSERT_NE(whole, nullptr) << name;
            const auto w = static_cast<std::uint32_t>(whole->width), h = static_cast<std::uint32_t>(whole->height);
            for (const Image::Part part :
                 {Image::Part{0, 0, w, h}, Image::Part{0, 0, 10, 7}, Image::Part{w - 13, h - 9, 13, 9},
                  Image::Part{w / 3, h / 4, w / 2, 1}, Image::Part{5, h - 1, 1, 1}}) {
                SCOPED_TRACE(testing::Message() << name << " within " << bound.pixels << " pixels, part at " << part.x
                                                << ", " << part.y << " of " << part.width << " x " << part.height);
                const auto shown = Image::decodePart(bytes, bound, part);
                ASSERT_NE(shown, nullptr);
                ASSERT_EQ(shown->size(), Size(part.width, part.height));
                for (std::uint32_t y = 0; y < part.height; ++y) {
                    for (std::uint32_t x = 0; x < part.width; ++x) {
                        ASSERT_EQ(shown->pixels[y * part.width + x], whole->pixels[(part.y + y) * w + part.x + x])
                            << "at " << x << ", " << y;
                    }
                }
            }
            EXPECT_EQ(Image::decodePart(bytes, bound, {w - 1, 0, 2, 1}), nullptr) << name;
            EXPECT_EQ(Image::decodePart(bytes, bound, {0, h - 1, 1, 2}), nullptr) << name;
            EXPECT_EQ(Image::decodePart(bytes, bound, {0, 0, 0, 1}), nullptr) << name;
        }
    }
    const Size smaller(150, 98);
    const Image::Part part{37, 41, 77, 23};
    for (const auto vectors : RowReduction::vectorsOffered()) {
        SCOPED_TRACE(vectors == RowReduction::Vectors::Wide ? "wide" : "narrow");
        RowReduction whole(patterned.size(), smaller, vectors), shown(patterned.size(), smaller, part, vectors);
        // Handed only the rows and columns that it says it reads, the rest of each row left as nothing that a
        // picture holds.
        const RowReduction::Span rows = shown.rowsRead(), columns = shown.columnsRead();
        ASSERT_GT(rows.from, 0u);
        ASSERT_GT(columns.from, 0u);
        ASSERT_LT(columns.to, static_cast<std::uint32_t>(patterned.width));
        shown.skipRowsAbove();
        std::vector<std::uint32_t> handed(static_cast<std::size_t>(patterned.width), 0x7f7f7f7f);
        for (int y = 0; y < patterned.height; ++y) {
            const std::uint32_t* row = patterned.pixels.data() + static_cast<std::size_t>(y) * patterned.width;
            whole.add(row);
            if (static_cast<std::uint32_t>(y) < rows.from || shown.isWhole()) continue;
            ASSERT_LT(static_cast<std::uint32_t>(y), rows.to);
            std::copy(row + columns.from, row + columns.to, handed.begin() + columns.from);
            shown.add(handed.data());
        }
        const auto all = whole.take(), some = shown.take();
        ASSERT_NE(all, nullptr);
        ASSERT_NE(some, nullptr);
        for (std::uint32_t y = 0; y < part.height; ++y) {
            for (std::uint32_t x = 0; x < part.width; ++x) {
                ASSERT_EQ(some->pixels[y * part.width + x], all->pixels[(part.y + y) * 150 + part.x + x]);
            }
        }
    }
}

// A part of a JPEG is decoded from the columns that hold it and the rows from its first on, and comes as that part of
// the picture its bound gives, pixel for pixel: whatever the colours are shared between, in one scan or several,
// restarting or not, at its own size or read by the decoder at a half, a quarter or an eighth, reduced after or not,
// for parts at each edge and corner, at odd places and of odd sizes; and where the picture is cut short or damaged, as
// the decoder gives the whole of it.
TEST(ImageDecoding, APartOfAJpegComesAsThatPartOfTheWholeWhereverItLies) {
    constexpr int kWidth = 517, kHeight = 301;
    const auto cutAt = [](double share) {
        return [share](std::string jpeg) { return jpeg.substr(0, static_cast<std::size_t>(jpeg.size() * share)); };
    };
    const auto cutBeforeThirdScan = [](std::string jpeg) {
        return jpeg.substr(0, jpeg.find("\xff\xda", jpeg.find("\xff\xda", jpeg.find("\xff\xda") + 2) + 2));
    };
    // Bytes of the coded data two thirds of the way through, none of them a marker.
    const auto damagedAtTwoThirds = [](std::string jpeg) {
        for (std::size_t at = jpeg.size() * 2 / 3; at < jpeg.size() * 2 / 3 + 40; at += 7) {
            if (jpeg[at] != '\xff' && jpeg[at - 1] != '\xff') jpeg[at] = static_cast<char>(jpeg[at] ^ 0x5a);
        }
        return jpeg;
    };
    struct Case {
        const char* name;
        ProgressiveJpegRecipe recipe;
        std::function<std::string(std::string)> made = [](std::string jpeg) { return jpeg; };
    };
    const auto inOneScan = [](Colours colours, unsigned restartInterval = 0) {
        return ProgressiveJpegRecipe{kWidth, kHeight, colours, {}, restartInterval, false};
    };
    const Case cases[] = {
        {"colour shared between four pixels", inOneScan(Colours::SharedBetweenFour)},
        {"colour shared between two pixels", inOneScan(Colours::SharedBetweenTwo)},
        {"no colour shared", inOneScan(Colours::NoneShared)},
        {"grey", inOneScan(Colours::Grey)},
        {"a restart every three blocks", inOneScan(Colours::SharedBetweenFour, 3)},
        {"cut short halfway", inOneScan(Colours::SharedBetweenFour), cutAt(0.5)},
        {"damaged two thirds of the way", inOneScan(Colours::SharedBetweenFour), damagedAtTwoThirds},
        {"damaged two thirds of the way, restarting", inOneScan(Colours::SharedBetweenTwo, 2), damagedAtTwoThirds},
        {"progressive, colour shared between four pixels", {kWidth, kHeight}},
        {"progressive, colour shared between two pixels", {kWidth, kHeight, Colours::SharedBetweenTwo}},
        {"progressive, no colour shared", {kWidth, kHeight, Colours::NoneShared}},
        {"progressive grey", {kWidth, kHeight, Colours::Grey}},
        {"progressive, restarting", {kWidth, kHeight, Colours::SharedBetweenFour, {}, 5}},
        // Smoothed by the decoder from the first coefficients of the blocks around each.
        {"progressive, cut short before its third scan", {kWidth, kHeight}, cutBeforeThirdScan},
        {"progressive, no colour shared, cut short before its third scan",
         {kWidth, kHeight, Colours::NoneShared},
         cutBeforeThirdScan},
        {"progressive, cut short in its last scan", {kWidth, kHeight}, cutAt(0.9)},
    };
    // Its own size; a half, a quarter and an eighth as the decoder reads them; a half reduced further.
    const Image::Bound bounds[] = {
        {kWidth * kHeight, 1}, {259 * 151, 259}, {130 * 76, 130}, {65 * 38, 65}, {200 * 116, 1}};
    for (const Case& made : cases) {
        const std::string bytes = made.made(progressiveJpeg(made.recipe, patternedRow));
        for (const Image::Bound bound : bounds) {
            const auto whole = Image::decode(bytes, bound);
            ASSERT_NE(whole, nullptr) << made.name;
            const auto w = static_cast<std::uint32_t>(whole->width), h = static_cast<std::uint32_t>(whole->height);
            std::vector<Image::Part> parts = {{w / 3 + 1, h / 3 + 1, w / 4 + 3, h / 5 + 1},
                                              {0, 3, 7, h - 3},
                                              {w - 11, h / 2, 11, 9},
                                              {w - 5, 0, 5, 3},
                                              {0, h / 2, w / 2, h / 2},
                                              {w / 2, 0, 1, h},
                                              {0, h - 1, w, 1},
                                              {17, 16, 1, 1}};
            // Beginning or ending where a block of every colour does, at any scale the decoder reads at: the
            // columns that the decoder is asked for begin or end there too.
            for (std::uint32_t x = 8; x < w; x += 8) {
                parts.push_back({x, h / 3, 1, 9});
                parts.push_back({0, h / 2, x, 1});
            }
            for (const Image::Part part : parts) {
                SCOPED_TRACE(testing::Message() << made.name << " at " << w << " x " << h << ", part at " << part.x
                                                << ", " << part.y << " of " << part.width << " x " << part.height);
                const auto shown = Image::decodePart(bytes, bound, part);
                ASSERT_NE(shown, nullptr);
                ASSERT_EQ(shown->size(), Size(part.width, part.height));
                for (std::uint32_t y = 0; y < part.height; ++y) {
                    for (std::uint32_t x = 0; x < part.width; ++x) {
                        ASSERT_EQ(shown->pixels[y * part.width + x], whole->pixels[(part.y + y) * w + part.x + x])
                            << "at " << x << ", " << y;
                    }
                }
            }
        }
    }
}

// A damaged or cut short JPEG gives a part that reaches its last row as the whole decode gives it, or is refused where
// the whole is: the rows passed over above the part and the columns beside it are read as the whole decode reads them.
TEST(ImageDecoding, ADamagedJpegGivesItsPartAsTheWholeDecodeDoes) {
    constexpr int kWidth = 300, kHeight = 140;
    const ProgressiveJpegRecipe recipes[] = {
        {kWidth, kHeight, Colours::SharedBetweenFour, {}, 0, false},
        {kWidth, kHeight, Colours::SharedBetweenTwo, {}, 2, false},
        {kWidth, kHeight, Colours::SharedBetweenFour, {}, 3},
    };
    std::mt19937 random(59);
    constexpr std::uint8_t kMarkerKinds[] = {0x00, 0xd0, 0xd3, 0xd8, 0xd9, 0xda, 0xc4, 0xdd, 0x01, 0xff};
    int decoded = 0, refused = 0;
    for (const ProgressiveJpegRecipe& recipe : recipes) {
        const std::string jpeg = progressiveJpeg(recipe, patternedRow);
        std::vector<std::string> damaged;
        for (std::size_t length = jpeg.size() / 4; length < jpeg.size(); length += 1 + length / 30)
            damaged.push_back(jpeg.substr(0, length));
        for (int copy = 0; copy < 150; ++copy) {
            std::string bytes = jpeg;
            for (int change = 0; change < 1 + copy % 3; ++change) {
                const std::size_t at = jpeg.size() / 4 + random() % (jpeg.size() * 3 / 4 - 1);
                bytes[at] = copy % 2 ? static_cast<char>(random()) : '\xff';
                if (copy % 4 == 0) bytes[at + 1] = static_cast<char>(kMarkerKinds[random() % std::size(kMarkerKinds)]);
            }
            damaged.push_back(bytes);
        }
        for (const std::string& bytes : damaged) {
            // Held in a block of its own length, so that a read past its end shows.
            const std::vector<char> held(bytes.begin(), bytes.end());
            const std::string_view view(held.data(), held.size());
            for (const Image::Bound bound : {Image::Bound{kWidth * kHeight, 1}, Image::Bound{150 * 70, 150}}) {
                const auto whole = Image::decode(view, bound);
                const Size size = Image::sizeWithin(Size(kWidth, kHeight), bound);
                const auto w = static_cast<std::uint32_t>(size.width), h = static_cast<std::uint32_t>(size.height);
                const Image::Part part{w / 2 + 3, h * 2 / 3, w / 4, h - h * 2 / 3};
                const auto shown = Image::decodePart(view, bound, part);
                ASSERT_EQ(shown != nullptr, whole != nullptr) << bytes.size() << " bytes";
                if (!whole) {
                    ++refused;
                    continue;
                }
                ++decoded;
                for (std::uint32_t y = 0; y < part.height; ++y) {
                    for (std::uint32_t x = 0; x < part.width; ++x) {
                        ASSERT_EQ(shown->pixels[y * part.width + x], whole->pixels[(part.y + y) * w + part.x + x])
                            << bytes.size() << " bytes, at " << x << ", " << y;
                    }
                }
            }
        }
    }
    EXPECT_GT(decoded, 100);
    EXPECT_GT(refused, 10);
}
