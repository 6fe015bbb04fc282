/*
 * Times the rules without any drawing: a win check on random hands, the hu type of winning hands,
 * and whole offline hands. The first two go through one helper that cycles over hands made
 * beforehand.
 */
#include <benchmark/benchmark.h>

#include "ChangSha/Offline/CSOfflineDefaultGame.h"
#include "Game/Model/OnlineModel.h"
#include "Tools/Drive/ViewlessPlayer.h"

namespace {

using Tiles = std::vector<int>;
constexpr size_t kSampleHands = 1024;

// Cut from a shuffled wall, so no tile occurs more often than the wall holds it.
Tiles randomHand() {
    Tiles wall = CSMJCardUtil::ShuffledWall(engine::Random::between(0, 1 << 30));
    wall.resize(14);
    return wall;
}

// Four runs and a pair of twos.
Tiles winningHand() {
    const auto suit = [] { return 16 * engine::Random::between(0, 2); };
    for (;;) {
        Tiles hand(2, suit() + 1);
        while (hand.size() < 14) {
            // At most 6 above the suit's base, so that the run ends within base + 8.
            const int first = suit() + engine::Random::between(0, 6);
            hand.insert(hand.end(), {first, first + 1, first + 2});
        }
        // Independent draws can overfill a tile: pair 1, 1 and three runs 0, 1, 2 hold five 1s.
        // Such a hand is drawn anew.
        if (std::ranges::all_of(hand, [&](int tile) { return std::ranges::count(hand, tile) <= game::kCopies; }))
            return hand;
    }
}

template <class Check>
void overHands(benchmark::State& state, Tiles (*makeHand)(), Check check) {
    // Filled before the timed loop, which then pays only for the check and the indexing.
    std::vector<Tiles> hands(kSampleHands);
    std::ranges::generate(hands, makeHand);
    size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(check(hands[next++ % kSampleHands]));
}

void CanWinOnRandomHands(benchmark::State& state) {
    overHands(state, randomHand, [](const Tiles& hand) { return CSMJCardUtil::CanWin(hand, {}, {}, {}, true); });
}
BENCHMARK(CanWinOnRandomHands);

void GetHuTypeOnWinningHands(benchmark::State& state) {
    overHands(state, winningHand, [](const Tiles& hand) { return CSMJCardUtil::GetHuType(hand, {}, {}, {}, true); });
}
BENCHMARK(GetHuTypeOnWinningHands);

void OfflineHandWithoutViews(benchmark::State& state) {
    model<OnlineModel>().setPlayType(PLAY_TYPE::ChangSha);
    ViewlessPlayer player;
    const auto game = make<CSOfflineDefaultGame>();
    for (auto _ : state) {
        if (!player.playHand(*game, false)) state.SkipWithError("a hand stalled");
    }
    game->destroy();
    // One iteration plays one hand, so the rate reads as hands per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(OfflineHandWithoutViews)->Unit(benchmark::kMillisecond);

}  // namespace
