#include <benchmark/benchmark.h>

#include "Tools/Drive/Driver.h"
#include "Tools/Drive/TappingPlayer.h"

namespace {

void playLateIntoAHand(Driver& game) {
    constexpr int kTilesLeft = 20;
    constexpr float kDealSeconds = 8;
    game.enterHall();
    TappingPlayer player(game);
    player.sitDownOffline();
    for (player.playUntilWallHas(kTilesLeft); player.seesResult(); player.playUntilWallHas(kTilesLeft)) {
        game.tap("再来一局");
        game.wait(kDealSeconds);
    }
}

void LaunchToFirstPicture(benchmark::State& state) {
    for (auto _ : state) {
        Driver game;
        game.step();
        benchmark::DoNotOptimize(game.picture());
    }
}
BENCHMARK(LaunchToFirstPicture)->Unit(benchmark::kMillisecond)->Iterations(1);

void TableFrameLogic(benchmark::State& state) {
    Driver game;
    playLateIntoAHand(game);
    for (auto _ : state) {
        game.step();
        benchmark::DoNotOptimize(game.shownNodes());
    }
}
BENCHMARK(TableFrameLogic)->Unit(benchmark::kMillisecond)->Iterations(300);

void TableFrameDrawnInSoftware(benchmark::State& state) {
    Driver game;
    playLateIntoAHand(game);
    for (auto _ : state) benchmark::DoNotOptimize(game.picture());
}
BENCHMARK(TableFrameDrawnInSoftware)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
