#include <benchmark/benchmark.h>

#include <cstdlib>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Services/Files.h"
#include "Tools/Bench/FrameTimer.h"
#include "Tools/Drive/Gallery.h"
#include "Tools/Drive/ScratchFolder.h"
#include "Tools/Drive/TappingPlayer.h"

namespace {

constexpr int kRuns = 2;
constexpr float kAfterOpening = 1;
constexpr int kWallWhenChatting = 30;

double frameCost(const FrameCost& frame) {
    return frame.logicAndWalk() + frame.drawn;
}

// The slowest frame from the moment the page starts opening until a second after, drawn in software. Each page starts
// in a freshly launched game, so its pictures are read from disk as a player's first opening reads them.
FrameCost slowestFrameOpening(const GalleryPage& page) {
    const ScratchFolder data;
    engine::Files::setDataDir(data.path());
    engine::Clock::stepFrom(engine::Clock::kSampleWallTime);
    engine::Random::seed(1);
    const bool hasServer = page.start != GalleryPage::Start::NoServer;
    Driver game({.server = hasServer ? Driver::Server::Sandbox : Driver::Server::None});
    page.start == GalleryPage::Start::Hall ? game.enterHall() : game.enterEmptyScene();
    FrameTimer timer(game, FrameTimer::Drawing::Software);
    timer.restart();
    page.open(game);
    game.wait(kAfterOpening);
    auto slowest = costliest(timer.frames(), frameCost);
    slowest.what = page.name;
    return slowest;
}

// The gallery's pages, or with ZOZI_BENCH_PAGES=PREFIX those whose names begin so, to look at a few of them alone.
std::vector<GalleryPage> pagesToOpen() {
    auto pages = galleryPages();
    if (const char* prefix = std::getenv("ZOZI_BENCH_PAGES")) {
        std::erase_if(pages, [prefix](const GalleryPage& page) { return !page.name.starts_with(prefix); });
    }
    return pages;
}

// Every page of the gallery: the dialogs with their sample data, and the screens. A page counts at its better run.
void SlowestFrameOpeningADialog(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<FrameCost> pages;
        for (const auto& page : pagesToOpen()) {
            try {
                FrameCost best = slowestFrameOpening(page);
                for (int run = 1; run < kRuns; ++run) {
                    const FrameCost again = slowestFrameOpening(page);
                    if (frameCost(again) < frameCost(best)) best = again;
                }
                pages.push_back(best);
            } catch (const DriveError& error) {
                return state.SkipWithError((page.name + ": " + error.what()).c_str());
            }
        }
        if (pages.empty()) return state.SkipWithError("no page has that name");
        std::ranges::sort(pages, std::ranges::greater{}, frameCost);
        const FrameCost& worst = pages.front();
        state.SetIterationTime(frameCost(worst) / 1e3);
        state.SetLabel(worst.what);
        state.counters["pages"] = static_cast<double>(pages.size());
        state.counters["logic_ms"] = worst.logic;
        state.counters["walk_ms"] = worst.walk;
        state.counters["drawn_ms"] = worst.drawn;
        for (std::size_t rank = 0; rank < std::min<std::size_t>(pages.size(), 10); ++rank) {
            std::fprintf(stderr, "%6.2f ms  %s (logic %.2f, walk %.2f, drawn %.2f)\n", frameCost(pages[rank]),
                         pages[rank].what.c_str(), pages[rank].logic, pages[rank].walk, pages[rank].drawn);
        }
    }
}
BENCHMARK(SlowestFrameOpeningADialog)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The chat cards as a player opens them in a game that came through the splash: from the hall's loudspeaker bar, and at
// a matched table in the middle of a hand, where the table's own pictures have filled the cache.
FrameCost slowestFrameOf(Driver& game, const std::function<void()>& open, const std::string& what) {
    FrameTimer timer(game, FrameTimer::Drawing::Software);
    timer.restart();
    const int decodedBefore = engine::ImageCache::getInstance()->counts().decodedOnUse;
    open();
    game.wait(kAfterOpening);
    auto slowest = costliest(timer.frames(), frameCost);
    const auto& counts = engine::ImageCache::getInstance()->counts();
    slowest.what = engine::format("%s, %d decoded on opening", what, counts.decodedOnUse - decodedBefore);
    return slowest;
}

void SlowestFrameOpeningTheChatInTheGame(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<FrameCost> openings;
        for (int run = 0; run < kRuns; ++run) {
            const ScratchFolder data;
            engine::Files::setDataDir(data.path());
            engine::Clock::stepFrom(engine::Clock::kSampleWallTime);
            engine::Random::seed(1);
            Driver game({.server = Driver::Server::Sandbox});
            game.enterHall();
            game.wait(1);
            openings.push_back(slowestFrameOf(
                game, [&] { game.tap("bg/bg_horn_line_hall.png"); }, "hall"));
            game.back();
            game.wait(1);
            game.tap("button/btn_start.png");
            game.tap("开始游戏");
            TappingPlayer player(game);
            player.playUntilWallHas(kWallWhenChatting);
            // Before the cards hold the sheets themselves.
            state.counters["table_MB"] = std::max<double>(state.counters["table_MB"], residentMegabytes());
            openings.push_back(slowestFrameOf(
                game, [&] { game.tap("button/btn_chat.png"); }, "online table"));
        }
        std::ranges::sort(openings, std::ranges::greater{}, frameCost);
        for (const auto& opening : openings) {
            std::fprintf(stderr, "%6.2f ms  %s (logic %.2f, walk %.2f, drawn %.2f)\n", frameCost(opening),
                         opening.what.c_str(), opening.logic, opening.walk, opening.drawn);
        }
        state.SetIterationTime(frameCost(openings.front()) / 1e3);
        state.SetLabel(openings.front().what);
    }
}
BENCHMARK(SlowestFrameOpeningTheChatInTheGame)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
