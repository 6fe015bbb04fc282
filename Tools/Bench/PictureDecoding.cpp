#include <benchmark/benchmark.h>

// The JPEG library's header needs these before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <pixman.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Reduction.h"
#include "Tools/Bench/FrameTimer.h"

namespace {

constexpr int kSide = static_cast<int>(engine::Image::kLargestSide);
constexpr int kRounds = 5;

// A picture of the largest side as a server's banner may be: broad shading, shapes with hard edges, fine stripes and
// a little grain, so that it packs as such a picture does, a PNG of it within what the client takes from outside.
// Red, green and blue bytes.
const std::vector<unsigned char>& bannerPixels() {
    static const std::vector<unsigned char> pixels = [] {
        std::vector<unsigned char> rgb(static_cast<std::size_t>(kSide) * kSide * 3);
        std::uint32_t seed = 12345;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                seed = seed * 1664525 + 1013904223;
                const int grain = static_cast<int>(seed >> 30) - 1;
                const double shade = 0.5 + 0.25 * std::sin(x / 310.0) + 0.2 * std::cos(y / 170.0 + x / 900.0);
                const bool inDisc = (x - 2000) * (x - 2000) + (y - 1800) * (y - 1800) < 900 * 900;
                const bool inBand = (x + y) % 1024 < 90;
                const int stripes = (x / 3 + y / 5) % 2 * 24;
                int red = static_cast<int>(shade * 230), green = static_cast<int>((1 - shade) * 180) + 40,
                    blue = 90 + stripes;
                if (inDisc) red = 250, green = 200 - stripes, blue = 40;
                if (inBand) red /= 2, green /= 2, blue = 220;
                unsigned char* at = &rgb[(static_cast<std::size_t>(y) * kSide + x) * 3];
                at[0] = static_cast<unsigned char>(std::clamp(red + grain, 0, 255));
                at[1] = static_cast<unsigned char>(std::clamp(green + grain, 0, 255));
                at[2] = static_cast<unsigned char>(std::clamp(blue + grain, 0, 255));
            }
        }
        return rgb;
    }();
    return pixels;
}

std::string bannerJpeg(bool isProgressive) {
    jpeg_compress_struct writing{};
    jpeg_error_mgr errors{};
    writing.err = jpeg_std_error(&errors);
    jpeg_create_compress(&writing);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&writing, &bytes, &size);
    writing.image_width = writing.image_height = kSide;
    writing.input_components = 3;
    writing.in_color_space = JCS_RGB;
    jpeg_set_defaults(&writing);
    jpeg_set_quality(&writing, 85, TRUE);
    if (isProgressive) jpeg_simple_progression(&writing);
    jpeg_start_compress(&writing, TRUE);
    const auto& pixels = bannerPixels();
    while (writing.next_scanline < writing.image_height) {
        JSAMPROW rows[] = {const_cast<JSAMPLE*>(&pixels[static_cast<std::size_t>(writing.next_scanline) * kSide * 3])};
        jpeg_write_scanlines(&writing, rows, 1);
    }
    jpeg_finish_compress(&writing);
    jpeg_destroy_compress(&writing);
    std::string jpeg(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return jpeg;
}

void appendPng(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

std::string bannerPng(bool isInterlaced) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, appendPng, nullptr);
    png_set_IHDR(png, info, kSide, kSide, 8, PNG_COLOR_TYPE_RGB,
                 isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const auto& pixels = bannerPixels();
    std::vector<png_bytep> rows(kSide);
    for (int y = 0; y < kSide; ++y) rows[y] = const_cast<png_bytep>(&pixels[static_cast<std::size_t>(y) * kSide * 3]);
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// The plain decodes of the whole picture, to red, green, blue and alpha bytes, as any program that shows it would.
void plainJpegDecode(const std::string& bytes, std::unique_ptr<unsigned char[]>& into) {
    jpeg_decompress_struct reading{};
    jpeg_error_mgr errors{};
    reading.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&reading);
    jpeg_mem_src(&reading, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&reading, TRUE);
    reading.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&reading);
    into.reset(new unsigned char[static_cast<std::size_t>(reading.output_width) * reading.output_height * 4]);
    while (reading.output_scanline < reading.output_height) {
        JSAMPROW rows[] = {&into[static_cast<std::size_t>(reading.output_scanline) * reading.output_width * 4]};
        jpeg_read_scanlines(&reading, rows, 1);
    }
    jpeg_finish_decompress(&reading);
    jpeg_destroy_decompress(&reading);
}

struct PngBytes {
    const std::string* bytes;
    std::size_t at = 0;
};

void readPng(png_structp png, png_bytep into, png_size_t length) {
    auto& source = *static_cast<PngBytes*>(png_get_io_ptr(png));
    std::memcpy(into, source.bytes->data() + source.at, length);
    source.at += length;
}

void plainPngDecode(const std::string& bytes, std::unique_ptr<unsigned char[]>& into) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    PngBytes source{&bytes};
    png_set_read_fn(png, &source, readPng);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const auto width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    into.reset(new unsigned char[static_cast<std::size_t>(width) * height * 4]);
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = &into[static_cast<std::size_t>(y) * width * 4];
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
}

struct Format {
    const char* name;
    std::function<std::string()> encode;
    bool isJpeg;
};

const Format kFormats[] = {{"Jpeg", [] { return bannerJpeg(false); }, true},
                           {"ProgressiveJpeg", [] { return bannerJpeg(true); }, true},
                           {"Png", [] { return bannerPng(false); }, false},
                           {"InterlacedPng", [] { return bannerPng(true); }, false}};

// What the client reads a downloaded picture as: within four screens of pixels at each window size, never narrower
// than the window; or, for the hall's banner, the part that its box shows.
struct Shown {
    const char* name;
    engine::Image::Bound bound;
    std::optional<engine::Image::Part> part;
};

// The hall's banner box is 260 x 450 in the design of 1280 x 720, which the window draws at the scale that fits the
// design in it. The banner is laid out at its own size from the box's bottom left, so the box shows that much of it
// from its bottom left corner. The client decodes the picture at the scale that makes that part as wide as the box is
// drawn, never above its own pixels, and the part of it from the first row and column that the box reaches into to
// the last.
Shown bannerBoxAt(const char* name, engine::Size window) {
    constexpr double kDesignWidth = 1280, kDesignHeight = 720, kBoxWidth = 260, kBoxHeight = 450;
    const double drawnAt = std::min({1.0, window.width / kDesignWidth, window.height / kDesignHeight});
    const auto shownWidth = std::ceil(kBoxWidth * drawnAt - 1e-3);
    const auto side = static_cast<std::uint32_t>(std::ceil(kSide * shownWidth / kBoxWidth));
    const double toDecoded = static_cast<double>(side) / kSide;
    const auto top = static_cast<std::uint32_t>(std::floor((kSide - kBoxHeight) * toDecoded));
    const auto right = static_cast<std::uint32_t>(std::ceil(kBoxWidth * toDecoded));
    const std::size_t pixels = side == kSide ? static_cast<std::size_t>(kSide) * kSide : 1;
    return {name, {pixels, side}, engine::Image::Part{0, top, right, side - top}};
}

// At 1920 x 1080 and 2560 x 1440 the banner is drawn larger than its own pixels, so they ask what 1280 x 720 asks.
const Shown kShown[] = {
    {"1024x768", {4 * 1024 * 768, 1024}, std::nullopt},   {"1280x720", {4 * 1280 * 720, 1280}, std::nullopt},
    {"1920x1080", {4 * 1920 * 1080, 1920}, std::nullopt}, {"2560x1440", {4 * 2560 * 1440, 2560}, std::nullopt},
    bannerBoxAt("BannerBoxAt1024x768", {1024, 768}),      bannerBoxAt("BannerBoxAt1280x720", {1280, 720})};

double bestOf(int rounds, const std::function<void()>& work) {
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
        const double start = threadMilliseconds();
        work();
        best = std::min(best, threadMilliseconds() - start);
    }
    return best;
}

// The best of each of two works, taken in turn round after round, so that a change in how fast the machine runs
// falls on both alike.
std::pair<double, double> bestOfEachInTurn(int rounds, const std::function<void()>& first,
                                           const std::function<void()>& second) {
    std::pair<double, double> best{1e300, 1e300};
    for (int round = 0; round < rounds; ++round) {
        best.first = std::min(best.first, bestOf(1, first));
        best.second = std::min(best.second, bestOf(1, second));
    }
    return best;
}

// The client's whole road for a downloaded picture of 4096 a side, from its bytes to the pixels that it shows, beside a
// plain decode of the whole of the same file by the format's own library: the best of five rounds of each, taken in
// turn, in this thread's processor time, and `ratio`, ours over the plain one.
void PictureRoadBesidePlainDecode(benchmark::State& state, std::size_t formatIndex, const Shown& shown) {
    static std::vector<std::string> encoded(std::size(kFormats));
    const Format& format = kFormats[formatIndex];
    std::string& bytes = encoded[formatIndex];
    if (bytes.empty()) bytes = format.encode();
    engine::Size size;
    double ours = 0, plain = 0;
    for (auto _ : state) {
        std::tie(ours, plain) = bestOfEachInTurn(
            kRounds,
            [&] {
                const auto image = shown.part ? engine::Image::decodePart(bytes, shown.bound, *shown.part)
                                              : engine::Image::decode(bytes, shown.bound);
                if (image) size = image->size();
                benchmark::DoNotOptimize(image);
            },
            // Each round makes its picture anew, as ours does, but leaves its memory as it comes, unset until it is
            // decoded.
            [&] {
                std::unique_ptr<unsigned char[]> plainPixels;
                format.isJpeg ? plainJpegDecode(bytes, plainPixels) : plainPngDecode(bytes, plainPixels);
                benchmark::DoNotOptimize(plainPixels.get());
            });
        state.SetIterationTime(ours / 1e3);
    }
    state.counters["ours_ms"] = ours;
    state.counters["plain_ms"] = plain;
    state.counters["ratio"] = ours / plain;
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / (1 << 20);
    state.SetLabel(std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height)));
}

[[maybe_unused]] const bool registered = [] {
    for (std::size_t format = 0; format < std::size(kFormats); ++format) {
        for (const Shown& shown : kShown) {
            const std::string name =
                std::string("PictureRoadBesidePlainDecode/") + kFormats[format].name + "/" + shown.name;
            benchmark::RegisterBenchmark(name.c_str(), PictureRoadBesidePlainDecode, format, shown)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(1);
        }
    }
    return true;
}();

// The banner's pixels as the client holds them, opaque ARGB, at a size of the decoder's halvings.
const engine::Image& bannerImage(int side) {
    static std::vector<std::unique_ptr<engine::Image>> made;
    for (const auto& image : made) {
        if (image->width == side) return *image;
    }
    auto image = std::make_unique<engine::Image>(side, side);
    const auto& rgb = bannerPixels();
    const int step = kSide / side;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const unsigned char* at = &rgb[(static_cast<std::size_t>(y) * step * kSide + x * step) * 3];
            image->pixels[static_cast<std::size_t>(y) * side + x] = 0xff000000u | at[0] << 16 | at[1] << 8 | at[2];
        }
    }
    made.push_back(std::move(image));
    return *made.back();
}

// The drawing library's own reduction of the same picture to the same size: its separable filter of a box over each
// smaller pixel, sampled over the box of each larger one, which is the mean of the area that each smaller pixel covers.
void pixmanReduction(const engine::Image& larger, engine::Size size, std::vector<std::uint32_t>& into) {
    const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
    into.assign(static_cast<std::size_t>(width) * height, 0);
    pixman_image_t* source =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, larger.width, larger.height,
                                 const_cast<std::uint32_t*>(larger.pixels.data()), larger.width * 4);
    pixman_image_t* target = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, into.data(), width * 4);
    const double across = static_cast<double>(larger.width) / width, down = static_cast<double>(larger.height) / height;
    pixman_transform_t transform;
    pixman_transform_init_scale(&transform, pixman_double_to_fixed(across), pixman_double_to_fixed(down));
    pixman_image_set_transform(source, &transform);
    int count = 0;
    pixman_fixed_t* parameters = pixman_filter_create_separable_convolution(
        &count, pixman_double_to_fixed(across), pixman_double_to_fixed(down), PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX,
        PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, 0, 0);
    pixman_image_set_filter(source, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, parameters, count);
    std::free(parameters);
    pixman_image_composite32(PIXMAN_OP_SRC, source, nullptr, target, 0, 0, 0, 0, 0, 0, width, height);
    pixman_image_unref(target);
    pixman_image_unref(source);
}

// The reduction that follows the decoder, alone: a picture of `larger` a side, as the JPEG decoder's halvings leave it
// or a PNG comes, made `smaller` a side by ours as its rows come, and by the drawing library's separable box filter
// over the whole of it; the best of three rounds of each, in processor time, and `ratio`, ours over the library's.
void ReductionBesideTheDrawingLibrary(benchmark::State& state) {
    const engine::Image& larger = bannerImage(static_cast<int>(state.range(0)));
    const engine::Size size(state.range(1), state.range(1));
    double ours = 0;
    for (auto _ : state) {
        ours = bestOf(3, [&] {
            engine::RowReduction reduction(larger.size(), size);
            for (int y = 0; y < larger.height; ++y) {
                reduction.add(larger.pixels.data() + static_cast<std::size_t>(y) * larger.width);
            }
            benchmark::DoNotOptimize(reduction.take());
        });
        state.SetIterationTime(ours / 1e3);
    }
    std::vector<std::uint32_t> theirs;
    const double library = bestOf(3, [&] { pixmanReduction(larger, size, theirs); });
    state.counters["ours_ms"] = ours;
    state.counters["library_ms"] = library;
    state.counters["ratio"] = ours / library;
}
BENCHMARK(ReductionBesideTheDrawingLibrary)
    ->Args({4096, 3840})
    ->Args({4096, 2880})
    ->Args({2048, 1920})
    ->Args({4096, 1920})
    ->Args({1024, 513})
    ->Args({4096, 513})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace
