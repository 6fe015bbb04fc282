#include <benchmark/benchmark.h>

#include <algorithm>

#include "Engine/Core/Geometry.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Graphics/Resample.h"
#include "Engine/Graphics/SoftwareCanvas.h"
#include "Tools/Drive/Driver.h"

namespace {

constexpr int kTurns = 60;
// More than the caches that one core keeps to itself.
constexpr std::size_t kCoolingBytes = 8 << 20;

// The hall's waving entry's rays, as the hall shows them: enlarged a tenth, turning through a seventh of a turn.
struct Rays {
    std::shared_ptr<engine::BorderedPicture> picture;
    // The two pictures drawn upright above the rays, and a picture of four pixels enlarged alike.
    engine::SpriteFrame thing, word, tiny;
    engine::Image window{1280, 720};
    std::vector<engine::Transform> maps;
};

const Rays& hallRays() {
    static const Rays rays = [] {
        Rays made;
        Driver game;
        auto& cache = *engine::ImageCache::getInstance();
        cache.addSheet("action/shouchong/shouchong.plist");
        const engine::SpriteFrame frame = cache.findFrame("shouchong_rays.png");
        cache.decodeWaiting();
        made.picture = engine::withClearBorder(frame);
        made.thing = cache.findFrame("shouchong_thing.png");
        made.word = cache.findFrame("shouchong_word.png");
        made.tiny = engine::SpriteFrame(made.thing.image, {made.thing.area.x + 40, made.thing.area.y + 40, 2, 2});
        for (std::size_t i = 0; i < made.window.pixels.size(); ++i)
            made.window.pixels[i] = 0xff000000 | (i * 2654435761u >> 8 & 0x5f5f5f);
        const float scale = 1.1f, half = frame.area.width / 2;
        for (int turn = 0; turn < kTurns; ++turn) {
            const float radians = turn * (2 * 3.14159265f / 7) / kTurns;
            const float cosine = std::cos(radians) * scale, sine = std::sin(radians) * scale;
            // About the picture's middle, which stands at (1027, 643).
            made.maps.push_back(
                {cosine, sine, -sine, cosine, 1027 - cosine * half + sine * half, 643 - sine * half - cosine * half});
        }
        return made;
    }();
    return rays;
}

// Each drawing over the window's pixels as it stands, either straight after the one before, or with the caches cooled
// as a frame interval in a window cools them; with the vectors of the width that the argument counts in pixels, where
// the processor offers it.
void drawRays(benchmark::State& state, bool cooled) {
    const auto offered = engine::samplerWidthsOffered();
    const auto width = std::ranges::find_if(
        offered, [&](engine::SamplerWidth width) { return 2 << static_cast<int>(width) == state.range(0); });
    if (width == offered.end()) return state.SkipWithError("the processor does not offer that width");
    const Rays& rays = hallRays();
    engine::Image window = rays.window;
    std::vector<std::uint32_t> cooling(kCoolingBytes / sizeof(std::uint32_t));
    const engine::Rect clip{966, 583, 122, 121};
    int turn = 0;
    for (auto _ : state) {
        if (cooled) {
            state.PauseTiming();
            for (std::size_t i = 0; i < cooling.size(); i += 16) cooling[i] += 1;
            benchmark::ClobberMemory();
            state.ResumeTiming();
        }
        engine::drawTurned(*rays.picture, rays.maps[turn++ % kTurns], 255, window, clip, *width);
        benchmark::ClobberMemory();
    }
}

void TurnedRaysWarm(benchmark::State& state) {
    drawRays(state, false);
}
BENCHMARK(TurnedRaysWarm)->Unit(benchmark::kMicrosecond)->Arg(2)->Arg(4)->Arg(8);

void TurnedRaysCooled(benchmark::State& state) {
    drawRays(state, true);
}
BENCHMARK(TurnedRaysCooled)->Unit(benchmark::kMicrosecond)->Arg(2)->Arg(4)->Arg(8);

// The upright pictures above the rays, enlarged a tenth as the hall shows them, drawn by the library through the
// software canvas: each drawing's cost with the caches cooled, beside that of enlarging a picture of four pixels, which
// is what a call costs before it paints.
void drawUpright(benchmark::State& state, const std::vector<std::pair<engine::SpriteFrame, engine::Vec2>>& pictures) {
    const Rays& rays = hallRays();
    engine::Image window = rays.window;
    std::vector<std::uint32_t> cooling(kCoolingBytes / sizeof(std::uint32_t));
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < cooling.size(); i += 16) cooling[i] += 1;
        benchmark::ClobberMemory();
        state.ResumeTiming();
        engine::SoftwareCanvas canvas(window);
        canvas.pushClip({966, 583, 122, 121});
        for (const auto& [frame, at] : pictures) {
            const float width = std::round(frame.area.width * 1.1f), height = std::round(frame.area.height * 1.1f);
            canvas.drawFrame(frame, {0, 0, 1, 1},
                             {engine::Transform{width, 0, 0, -height, at.x, at.y + height}, engine::Colors::White});
        }
        canvas.popClip();
        benchmark::ClobberMemory();
    }
}

void EnlargedUprightCooled(benchmark::State& state) {
    const Rays& rays = hallRays();
    drawUpright(state, {{rays.thing, {977.5f, 594}}, {rays.word, {966.5f, 660}}});
}
BENCHMARK(EnlargedUprightCooled)->Unit(benchmark::kMicrosecond);

void EnlargedUprightTinyCooled(benchmark::State& state) {
    const Rays& rays = hallRays();
    drawUpright(state, {{rays.tiny, {1000, 600}}, {rays.tiny, {1010, 670}}});
}
BENCHMARK(EnlargedUprightTinyCooled)->Unit(benchmark::kMicrosecond);

}  // namespace
