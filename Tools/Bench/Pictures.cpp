#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "Engine/Core/Frame.h"
#include "Engine/Scene/Node.h"
#include "Engine/Services/Files.h"
#include "Net/Web/ImageLoader.h"
#include "Tools/Bench/FrameTimer.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Sandbox/Sandbox.h"
#include "Tools/Sandbox/Web/OversizedPictures.h"

namespace {

constexpr auto kHallPicture = "/res/sandbox/hall_duel.png";
constexpr auto kOversized = "/res/oversized.png";
constexpr float kWatched = 3;
constexpr std::size_t kHugeFileBytes = 100 << 20;

// The driven game in its hall, calm, when a web server hands it a picture of 16385 a side: how much its resident set
// grows from just before the download until three seconds after it has been answered.
void OversizedPictureArriving(benchmark::State& state) {
    for (auto _ : state) {
        Driver game{{.server = Driver::Server::Sandbox}};
        auto& web = game.sandbox().web();
        web.always(kOversized, sandbox::Reply::body(sandbox::hugePng()));
        game.enterHall();
        const double before = residentMegabytes();
        double highest = before;
        const auto holder = make<engine::Node>();
        ImageLoader::getInstance()->loadImage(holder, web.url(kOversized), {});
        game.waitUntil([&] { return web.count(kOversized) > 0; }, "the download");
        for (long frames = std::lround(kWatched / engine::kFrameInterval); frames > 0; --frames) {
            game.step();
            highest = std::max(highest, residentMegabytes());
        }
        state.counters["resident_before_MB"] = before;
        state.counters["resident_growth_MB"] = highest - before;
    }
}
BENCHMARK(OversizedPictureArriving)->Unit(benchmark::kMillisecond)->Iterations(1);

// The slowest frame (work, walk and drawing in software) of a start of the driven game until its hall has stood for
// three seconds, with the hall's picture removed from the picture cache before each start and whatever `plant` puts
// there in its place. Each frame counts at its best of three starts.
void recordSlowestFrameOfAStart(benchmark::State& state, const std::function<void(const std::string&)>& plant) {
    for (auto _ : state) {
        std::vector<std::vector<FrameCost>> runs;
        Driver game{{.server = Driver::Server::Sandbox}};
        const std::string cached = ImageLoader::getCachePath(game.sandbox().web().url(kHallPicture));
        for (int run = 0; run < 3; ++run) {
            std::error_code ignored;
            std::filesystem::remove(cached, ignored);
            plant(cached);
            FrameTimer timer(game, FrameTimer::Drawing::Software);
            game.restart();
            game.enterHall();
            game.wait(kWatched);
            runs.push_back(timer.frames());
        }
        const auto frames = bestOfRuns(runs);
        const auto& slowest = costliest(frames, [](const FrameCost& cost) { return cost.logicAndWalk() + cost.drawn; });
        state.counters["slowest_frame_ms"] = slowest.logicAndWalk() + slowest.drawn;
        state.counters["frames"] = static_cast<double>(frames.size());
    }
}

// With the hall's picture in the cache as a PNG of 16385 a side (state.range(0) = 1), which an earlier version may have
// left there, or with nothing of it in the cache (0).
void SlowestFrameOfAStartWithAnOversizedPictureCached(benchmark::State& state) {
    const bool isCached = state.range(0) != 0;
    const std::string huge = sandbox::hugePng();
    recordSlowestFrameOfAStart(state, [&](const std::string& cached) {
        if (isCached) engine::Files::write(cached, huge);
    });
}
BENCHMARK(SlowestFrameOfAStartWithAnOversizedPictureCached)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// With the hall's own picture followed by zeros to 100 MB in its place in the cache (state.range(0) = 1), as someone may
// plant it, or with nothing of it in the cache (0).
void SlowestFrameOfAStartWithAHugeFileCached(benchmark::State& state) {
    const bool isCached = state.range(0) != 0;
    std::string planted = engine::Files::read("sandbox/hall_duel.png").value_or("");
    planted.resize(kHugeFileBytes);
    recordSlowestFrameOfAStart(state, [&](const std::string& cached) {
        if (isCached) engine::Files::write(cached, planted);
    });
}
BENCHMARK(SlowestFrameOfAStartWithAHugeFileCached)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
