/*
 * Measures how long robots take to decide, by playing one whole hand of draws and discards in each
 * iteration. The iteration's number seeds the wall, so every run of the benchmark meets the same
 * hands. The framework times the hand, while `slowest_ms` keeps the longest single decision of
 * them all.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <ctime>

#include "Game/Variants/Rules/AIUtils.h"
#include "Game/Variants/Rules/RuleWall.h"

namespace {

constexpr int kHands = 1000;

// Four robots draw and discard until one wins. Returns the slowest decision in milliseconds of processor time.
double playHand(int seed) {
    RuleGrab wall;
    wall.setWallTileIds(RuleShuffle(seed).getWallTileIds());
    std::array<robot::Tiles, kMaxSeats> hands;
    for (robot::Tiles& hand : hands) hand = wall.getGrabTiles(false);

    AIUtils robots;
    auto table = robot::OpenTiles::untouched(kMaxSeats);
    std::clock_t slowest = 0;
    for (int seat = 0; !wall.isGrabOver(); seat = (seat + 1) % kMaxSeats) {
        const int drawn = wall.getGrabTileId();
        const std::clock_t begin = std::clock();
        const QYOPTDATA choice = robots.searchBestOpt({seat, hands[seat]}, table, drawn, kNoSuit, false);
        slowest = std::max(slowest, std::clock() - begin);
        if (choice.options.front() == OPT_TYPE::Hu) break;
        // The drawn tile joins the hand before the discard leaves it, so that a robot may throw
        // the very tile it drew.
        hands[seat].push_back(drawn);
        game::removeFirst(hands[seat], choice.tile);
        table.allOutTiles[seat].push_back(choice.tile);
    }
    return 1000.0 * slowest / CLOCKS_PER_SEC;
}

void RoreDiRobotHands(benchmark::State& state) {
    int seed = 0;
    double slowest = 0;
    for (auto _ : state) slowest = std::max(slowest, playHand(++seed));
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(RoreDiRobotHands)->Iterations(kHands)->Unit(benchmark::kMillisecond);

}  // namespace
