#include <benchmark/benchmark.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Tools/Bench/FrameTimer.h"
#include "Tools/Drive/TappingPlayer.h"

namespace {

constexpr int kHands = 200;
// A window shows what changed; here every sixth frame is drawn, which keeps the renderer's caches as busy.
constexpr int kFramesPerPicture = 6;

// Least squares: how much the resident set grows per hand.
double slope(const std::vector<double>& values) {
    const double n = static_cast<double>(values.size());
    double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
    for (std::size_t x = 0; x < values.size(); ++x) {
        sumX += x;
        sumY += values[x];
        sumXY += x * values[x];
        sumXX += static_cast<double>(x) * x;
    }
    return (n * sumXY - sumX * sumY) / (n * sumXX - sumX * sumX);
}

// Offline hands by taps, one after another at the same table, with the resident set read after each result.
void MemoryOverHands(benchmark::State& state) {
    for (auto _ : state) {
        engine::Clock::stepFrom(engine::Clock::kSampleWallTime);
        engine::Random::seed(1);
        Driver game;
        game.enterHall();
        engine::Image target(1280, 720);
        int frame = 0;
        game.onMark = [&](Driver::Mark mark) {
            if (mark == Driver::Mark::FrameStepped && ++frame % kFramesPerPicture == 0) drawInSoftware(target);
        };
        TappingPlayer player(game);
        player.sitDownOffline();
        std::vector<double> resident;
        for (int hand = 1;; ++hand) {
            player.playToResult();
            game.wait(2);
            resident.push_back(residentMegabytes());
            if (hand == kHands) break;
            game.tap("再来一局");
        }
        state.counters["first_MB"] = resident.front();
        state.counters["last_MB"] = resident.back();
        state.counters["peak_MB"] = *std::ranges::max_element(resident);
        state.counters["KB_per_hand"] = slope(resident) * 1e3;
        const std::vector<double> laterHalf(resident.begin() + kHands / 2, resident.end());
        state.counters["later_KB_per_hand"] = slope(laterHalf) * 1e3;
        game.onMark = {};
    }
}
BENCHMARK(MemoryOverHands)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
