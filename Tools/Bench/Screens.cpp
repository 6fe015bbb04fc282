#include <benchmark/benchmark.h>

#include <numeric>
#include <ranges>
#include <thread>

#include "App/Framework/SceneStage.h"
#include "ChangSha/Model/CSGameModel.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/DrawingList.h"
#include "Engine/Scene/Stage.h"
#include "Game/View/Hand/DeckBase.h"
#include "Tools/Bench/FrameTimer.h"
#include "Tools/Bench/GameProcess.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/TappingPlayer.h"

using namespace std::chrono_literals;

namespace {

constexpr int kTimedHands = 2;
constexpr int kSeededRuns = 3;
constexpr int kLaunches = 5;
constexpr auto kStillTime = 10s;
constexpr auto kSettleTime = 4s;
constexpr auto kDealTime = 7s;
constexpr float kStillSeconds = 10;

void startAfresh() {
    engine::Clock::stepFrom(engine::Clock::kSampleWallTime);
    engine::Random::seed(1);
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

void LaunchToFirstPicture(benchmark::State& state) {
    for (auto _ : state) {
        Driver game;
        game.step();
        benchmark::DoNotOptimize(game.picture());
    }
}
BENCHMARK(LaunchToFirstPicture)->Unit(benchmark::kMillisecond)->Iterations(kLaunches);

// The program itself, from its start until its window has shown the first frame.
void LaunchToFirstFrameInWindow(benchmark::State& state) {
    if (!hasDisplay()) return state.SkipWithError("no display: run under xvfb-run");
    std::vector<double> times;
    for (auto _ : state) {
        GameProcess game;
        const auto shown = game.waitForLog("first frame shown", 30s);
        if (!shown) return state.SkipWithError("the game showed no frame");
        state.SetIterationTime(shown->count());
        times.push_back(shown->count() * 1e3);
    }
    state.counters["median_ms"] = median(times);
}
BENCHMARK(LaunchToFirstFrameInWindow)->Unit(benchmark::kMillisecond)->Iterations(kLaunches)->UseManualTime();

void logFrame(const FrameCost& frame) {
    std::fprintf(
        stderr, "  frame %d: logic %.3f, walk %.3f, drawn %.3f, bare %.3f, freed after %.3f ms, %d sprites; %s\n",
        frame.number, frame.logic, frame.walk, frame.drawn, frame.bare, frame.freed, frame.sprites, frame.what.c_str());
}

// The costliest frames, for the log.
void listCostliest(const std::vector<FrameCost>& frames, double (*cost)(const FrameCost&)) {
    std::vector<std::size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, std::ranges::greater{}, [&](std::size_t i) { return cost(frames[i]); });
    for (std::size_t i : order | std::views::take(5)) logFrame(frames[i]);
}

// The tap on the hall's offline button opens the room, two taps later the table: frames 0 to 5, whatever they cost.
constexpr int kFramesToTheTable = 6;

std::string phaseOfHand(const TappingPlayer& player, const int& hand) {
    const bool result = player.seesResult();
    const int left = model<CSGameModel>().getRemainTiles();
    return engine::format("hand %d, %d in the wall%s", hand, left, result ? ", result shown" : "");
}

// Seeded hands by taps, from the hall's offline button to each result: deals, discards, claims with their flights, and
// the results appearing. Each frame is timed in every run, and counts at its best run.
std::vector<FrameCost> timeHands() {
    startAfresh();
    Driver game;
    game.enterHall();
    TappingPlayer player(game);
    int hand = 1;
    // A player sees the hall drawn before tapping its button, so its first drawing is no frame of the table's.
    engine::Image hall(std::lround(windowSize().width), std::lround(windowSize().height));
    drawInSoftware(hall);
    FrameTimer timer(game, FrameTimer::Drawing::SoftwareAndBare);
    timer.describe = [&] { return phaseOfHand(player, hand); };
    player.sitDownOffline();
    for (;; ++hand) {
        player.playToResult();
        game.wait(2);
        if (hand == kTimedHands) break;
        game.tap("再来一局");
    }
    return timer.frames();
}

const std::vector<FrameCost>& timedTableFrames() {
    static const std::vector<FrameCost> best = [] {
        std::vector<std::vector<FrameCost>> runs;
        for (int run = 0; run < kSeededRuns; ++run) {
            runs.push_back(timeHands());
            std::fprintf(stderr, "run %d: %zu frames\n", run + 1, runs.back().size());
            listCostliest(runs.back(), [](const FrameCost& f) { return f.logicAndWalk(); });
        }
        return bestOfRuns(runs);
    }();
    return best;
}

void reportFrame(benchmark::State& state, const FrameCost& frame, double shownCost) {
    state.SetIterationTime(shownCost / 1e3);
    state.counters["logic_ms"] = frame.logic;
    state.counters["walk_ms"] = frame.walk;
    state.counters["drawn_ms"] = frame.drawn;
    state.counters["bare_ms"] = frame.bare;
    state.counters["drawn_per_bare"] = frame.bare > 0 ? frame.drawn / frame.bare : 0;
    state.counters["freed_after_ms"] = frame.freed;
    state.counters["sprites"] = frame.sprites;
    state.SetLabel(frame.what);
}

void BusiestTableFrameLogic(benchmark::State& state) {
    for (auto _ : state) {
        const auto& frames = timedTableFrames();
        const auto cost = [](const FrameCost& f) { return f.logicAndWalk(); };
        listCostliest(frames, cost);
        std::fprintf(stderr, "the frames from the hall to the table:\n");
        for (const auto& frame : frames | std::views::take(kFramesToTheTable)) logFrame(frame);
        const auto& worst = costliest(frames, cost);
        reportFrame(state, worst, worst.logicAndWalk());
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["worst_freed_after_ms"] = costliest(frames, [](const FrameCost& f) { return f.freed; }).freed;
        // The first hand decodes the table's pictures as they are first shown; the later ones find them decoded.
        std::vector<FrameCost> later;
        std::ranges::copy_if(frames, std::back_inserter(later),
                             [](const FrameCost& f) { return !f.what.starts_with("hand 1,"); });
        state.counters["later_hands_logic_walk_ms"] = costliest(later, cost).logicAndWalk();
        listCostliest(later, cost);
    }
}
BENCHMARK(BusiestTableFrameLogic)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BusiestTableFrameDrawn(benchmark::State& state) {
    for (auto _ : state) {
        const auto& frames = timedTableFrames();
        const auto cost = [](const FrameCost& f) { return f.drawn; };
        listCostliest(frames, cost);
        const auto& worst = costliest(frames, cost);
        reportFrame(state, worst, worst.drawn);
        const auto& ratio = costliest(frames, [](const FrameCost& f) { return f.bare > 0 ? f.drawn / f.bare : 0.0; });
        state.counters["worst_drawn_per_bare"] = ratio.drawn / ratio.bare;
    }
}
BENCHMARK(BusiestTableFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// How a still screen's frames follow each other: at once, or a frame interval apart as in a window, where the caches
// have cooled between two frames.
enum class Pacing { BackToBack, AsInAWindow };

// A still screen: the hall with nothing open, and the table waiting for the player's discard. Counts the frames that
// were drawn again, as a window draws them (only where they changed), and the processor time of the game's work and of
// drawing per second of play.
void standStill(benchmark::State& state, Driver& game, Pacing pacing) {
    int redrawn = 0;
    double busy = 0, pixels = 0;
    engine::KeptPicture picture;
    const auto draw = [](engine::Canvas& canvas) { engine::Stage::getInstance()->render(canvas, {{}, windowSize()}); };
    picture.update(windowSize(), draw);
    FrameTimer timer(game, FrameTimer::Drawing::None);
    engine::Stage::takeChanged();
    const long frames = std::lround(kStillSeconds / engine::kFrameInterval);
    const auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<float>(engine::kFrameInterval));
    auto due = std::chrono::steady_clock::now();
    for (long frame = 0; frame < frames; ++frame) {
        if (pacing == Pacing::AsInAWindow) std::this_thread::sleep_until(due += interval);
        game.step();
        if (!engine::Stage::takeChanged()) continue;
        // Timed here, and so left out of the frame timer's game work, which would count it a second time.
        const Driver::HarnessWork timedApart(game);
        const double begin = threadMilliseconds();
        const auto changed = picture.update(windowSize(), draw);
        busy += threadMilliseconds() - begin;
        if (changed.empty()) continue;
        ++redrawn;
        for (const auto& area : changed) pixels += area.width * area.height;
    }
    for (const auto& timed : timer.frames()) busy += timed.logic;
    const auto whole = windowSize();
    state.counters["redrawn"] = redrawn;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["redrawn_share_of_window"] = redrawn ? pixels / redrawn / (whole.width * whole.height) : 0;
    state.counters["core_percent"] = busy / (kStillSeconds * 1e3) * 100;
}

void standInHall(benchmark::State& state, Pacing pacing) {
    for (auto _ : state) {
        startAfresh();
        Driver game;
        game.enterHall();
        game.wait(kSettleTime.count());
        standStill(state, game, pacing);
    }
}

void StillHall(benchmark::State& state) {
    standInHall(state, Pacing::BackToBack);
}
BENCHMARK(StillHall)->Unit(benchmark::kMillisecond)->Iterations(1);

void StillHallPaced(benchmark::State& state) {
    standInHall(state, Pacing::AsInAWindow);
}
BENCHMARK(StillHallPaced)->Unit(benchmark::kMillisecond)->Iterations(1);

void sitWaitingForDiscard(Driver& game) {
    game.enterHall();
    TappingPlayer player(game);
    player.sitDownOffline();
    game.waitUntil(
        [&] {
            const auto decks = game.shown<DeckBase>();
            return !decks.empty() && decks.front()->getCanPlay();
        },
        "the player's turn");
    game.wait(1);
}

void standAtTable(benchmark::State& state, Pacing pacing) {
    for (auto _ : state) {
        startAfresh();
        Driver game;
        sitWaitingForDiscard(game);
        standStill(state, game, pacing);
    }
}

void StillTable(benchmark::State& state) {
    standAtTable(state, Pacing::BackToBack);
}
BENCHMARK(StillTable)->Unit(benchmark::kMillisecond)->Iterations(1);

void StillTablePaced(benchmark::State& state) {
    standAtTable(state, Pacing::AsInAWindow);
}
BENCHMARK(StillTablePaced)->Unit(benchmark::kMillisecond)->Iterations(1);

// Where the steps to an offline table lie on screen, found by the driver in a game of the same size.
std::vector<engine::Vec2> tapsToTheTable() {
    startAfresh();
    Driver game;
    std::vector<engine::Vec2> taps;
    game.waitUntil([] { return currentScene() == SCENE::Hall; }, "the hall");
    // The notice that the guest login failed.
    taps.push_back(game.expect("确 定")->getWorldBox().center());
    game.tap("确 定");
    game.wait(1);
    for (const char* caption :
         {"changsha/button/btn_cs_offline.png", "changsha/button/btn_offline_changsha.png", "开始游戏"}) {
        taps.push_back(game.expect(caption)->getWorldBox().center());
        game.tap(caption);
    }
    return taps;
}

double processorShare(GameProcess& game, std::chrono::seconds span) {
    const double before = game.processorSeconds();
    const auto begin = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(span);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - begin;
    return (game.processorSeconds() - before) / wall.count() * 100;
}

// The program itself in a window: processor time over wall time while the hall, then the table, stand still. The hall
// is measured once the failed login's notice is closed, and the table while the dealer (the player) is asked to
// discard, before his time runs out.
void StillScreensInWindow(benchmark::State& state) {
    if (!hasDisplay()) return state.SkipWithError("no display: run under xvfb-run");
    const auto taps = tapsToTheTable();
    for (auto _ : state) {
        GameProcess game;
        if (!game.waitForLog("first frame shown", 30s) || !game.waitForLog("登录完成", 30s))
            return state.SkipWithError("the game did not reach the hall");
        std::this_thread::sleep_for(2s);
        game.tap(taps[0].x, taps[0].y);
        std::this_thread::sleep_for(kSettleTime);
        state.counters["hall_core_percent"] = processorShare(game, kStillTime);
        for (std::size_t step = 1; step < taps.size(); ++step) {
            game.tap(taps[step].x, taps[step].y);
            std::this_thread::sleep_for(2s);
        }
        // The deal ends about seven and a half seconds after the start; the player's fifteen seconds then run, and
        // the measurement ends before the last five, which sound an alarm each second.
        std::this_thread::sleep_for(kDealTime);
        state.counters["table_core_percent"] = processorShare(game, kStillTime / 2);
        state.counters["table_resident_MB"] = game.residentBytes() / 1e6;
    }
}
BENCHMARK(StillScreensInWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
