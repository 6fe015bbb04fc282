#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "App/Framework/AppModel.h"
#include "App/Framework/SceneStage.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Frame.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Scene/Node.h"
#include "Engine/Services/Files.h"
#include "Net/Web/ImageLoader.h"
#include "Shared/Events/AttachedGameEvents.h"
#include "SideGames/Model/AttachedGameModel.h"
#include "Tools/Bench/FrameTimer.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Gallery.h"
#include "Tools/Sandbox/Sandbox.h"
#include "Tools/Sandbox/Web/GameArchives.h"
#include "Tools/Sandbox/Web/OversizedPictures.h"

namespace {

constexpr auto kHallPicture = "/res/sandbox/hall_duel.png";
constexpr auto kOversized = "/res/oversized.png";
constexpr float kWatched = 3;
constexpr std::size_t kHugeFileBytes = 100 << 20;
const std::vector<std::string> kBanners{"/res/sandbox/hall_private.png", "/res/sandbox/hall_tournament.png",
                                        kHallPicture};

// A flat PNG of the largest side that the game takes.
std::string largestFlatPng() {
    engine::Image flat(static_cast<int>(engine::Image::kLargestSide), static_cast<int>(engine::Image::kLargestSide));
    engine::fillPixels(flat.pixels.data(), flat.pixels.size(), 0xff336699);
    return flat.encode(engine::Image::Format::Png).value_or("");
}

// Steps until each of the pictures has been served, and then decoded or refused.
void waitUntilServedAndDecoded(Driver& game, const std::vector<std::string>& paths) {
    auto& web = game.sandbox().web();
    game.waitUntil(
        [&] {
            return std::ranges::all_of(paths, [&](const std::string& path) {
                const std::string file = ImageLoader::getCachePath(web.url(path));
                const auto kept = engine::Files::exists(file) ? engine::ImageCache::getInstance()->find(file) : nullptr;
                return web.count(path) > 0 && (!kept || kept->isDecoded());
            });
        },
        "the pictures");
}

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

// With the hall's own picture followed by zeros to 100 MB in its place in the cache (state.range(0) = 1), as someone
// may plant it, or with nothing of it in the cache (0).
void SlowestFrameOfAStartWithAHugeFileCached(benchmark::State& state) {
    const bool isCached = state.range(0) != 0;
    std::string planted = engine::Files::read("sandbox/hall_duel.png").value_or("");
    planted.resize(kHugeFileBytes);
    recordSlowestFrameOfAStart(state, [&](const std::string& cached) {
        if (isCached) engine::Files::write(cached, planted);
    });
}
BENCHMARK(SlowestFrameOfAStartWithAHugeFileCached)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The driven game from its start until its hall has shown (or refused) its three banners for three seconds, with the
// banners as the sandbox has them (state.range(0) = 0), served as flat PNGs of the largest side (1), or as progressive
// JPEGs of the largest side and of as many scans as are read (2): how much its resident set grows meanwhile, at the
// most, and where it stands at the end.
void HallWithItsBannersOfTheLargestSide(benchmark::State& state) {
    constexpr int kMostScans = 1000;
    const auto served = [&]() -> std::string {
        if (state.range(0) == 2) return sandbox::manyScansJpeg(kMostScans);
        return largestFlatPng();
    };
    const std::string banner = state.range(0) != 0 ? served() : "";
    for (auto _ : state) {
        Driver game{{.server = Driver::Server::Sandbox}};
        auto& web = game.sandbox().web();
        for (const auto& path : kBanners) {
            if (!banner.empty()) web.always(path, sandbox::Reply::body(banner));
        }
        const double before = residentMegabytes();
        const HighestResident highest;
        game.enterHall();
        waitUntilServedAndDecoded(game, kBanners);
        game.wait(kWatched);
        state.counters["resident_before_MB"] = before;
        state.counters["resident_growth_MB"] = highest.megabytes() - before;
        state.counters["resident_at_end_MB"] = residentMegabytes();
    }
}
BENCHMARK(HallWithItsBannersOfTheLargestSide)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

// An attached game whose archive holds sixteen pictures of the largest side (state.range(0) = 1), or sixteen headers
// that promise as much and nothing more (0), and that shows them all at once: how much the driven game's resident set
// grows from just before the game starts until three seconds later, and whether the game was ended for memory by then.
void AttachedGameShowingSixteenLargestPictures(benchmark::State& state) {
    constexpr int kPictures = 16;
    const bool isWhole = state.range(0) != 0;
    const std::string png = largestFlatPng();
    const std::string picture = isWhole ? png : png.substr(0, 33) + std::string(12, '\x5a');
    // Each case is a game of its own, so that one is downloaded after the other.
    const std::string folder = isWhole ? "whole" : "headers";
    std::vector<sandbox::ArchiveEntry> archive{
        {folder + "/"},
        {folder + "/src/"},
        {folder + "/res/"},
        {folder + "/src/main.lua",
         "local container = getAttachedGameContainer()\n"
         "for i = 1, 16 do container:add(engine.sprite('p' .. i .. '.png')) end"}};
    for (int i = 1; i <= kPictures; ++i) archive.push_back({folder + "/res/p" + std::to_string(i) + ".png", picture});
    for (auto _ : state) {
        Driver game{{.server = Driver::Server::Sandbox}};
        auto& web = game.sandbox().web();
        const sandbox::Json listed{{"id", isWhole ? 7 : 8}, {"version", 1},
                                   {"name", folder},        {"icon_url", ""},
                                   {"main", "main.lua"},    {"package_name", folder},
                                   {"active", true},        {"package_url", web.url("/attached/" + folder + ".zip")}};
        web.always("/lobby/small/gameinfo",
                   sandbox::Reply::json({{"code", 0}, {"smallgame", sandbox::Json::array({listed})}}));
        web.always("/attached/" + folder + ".zip", sandbox::Reply::body(sandbox::zipArchive(archive)));
        game.enterHall();
        dispatchEvent(EVT_ATTACHED_GAME_CONFIG, RequestMode::Visible);
        game.waitUntil([] { return SceneStage::getInstance()->getCurSceneType() == SCENE::Attached; }, "the list");
        game.tap("button/btn_attached_game.png");
        game.expect("下载成功，点击开始游戏吧");
        game.expectGone("下载成功，点击开始游戏吧");
        const double before = residentMegabytes();
        const HighestResident highest;
        game.tap("button/btn_attached_game.png");
        game.wait(kWatched);
        state.counters["resident_before_MB"] = before;
        state.counters["resident_growth_MB"] = highest.megabytes() - before;
        state.counters["ended_for_memory"] = model<AttachedGameModel>().isGameRunning() ? 0 : 1;
    }
}
BENCHMARK(AttachedGameShowingSixteenLargestPictures)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

// The slowest frame of the driven game (its own work and the walk, and with the drawing in software) from a start until
// its hall has shown its three banners for three seconds, as the sandbox has them (state.range(0) = 0) or served as
// flat PNGs of the largest side (1), each downloaded anew at every start. Each frame counts at its best of three
// starts.
void SlowestFrameOfTheHallShowingItsBanners(benchmark::State& state) {
    const std::string banner = state.range(0) != 0 ? largestFlatPng() : "";
    for (auto _ : state) {
        std::vector<std::vector<FrameCost>> runs;
        Driver game{{.server = Driver::Server::Sandbox}};
        auto& web = game.sandbox().web();
        for (const auto& path : kBanners) {
            if (!banner.empty()) web.always(path, sandbox::Reply::body(banner));
        }
        for (int run = 0; run < 3; ++run) {
            for (const auto& path : kBanners) {
                std::error_code ignored;
                std::filesystem::remove(ImageLoader::getCachePath(web.url(path)), ignored);
            }
            web.forgetRequests();
            FrameTimer timer(game, FrameTimer::Drawing::Software);
            game.restart();
            game.enterHall();
            waitUntilServedAndDecoded(game, kBanners);
            game.wait(kWatched);
            runs.push_back(timer.frames());
        }
        const auto frames = bestOfRuns(runs);
        const auto& slowest = costliest(frames, [](const FrameCost& cost) { return cost.logicAndWalk() + cost.drawn; });
        const auto& busiest = costliest(frames, [](const FrameCost& cost) { return cost.logicAndWalk(); });
        state.counters["slowest_frame_ms"] = slowest.logicAndWalk() + slowest.drawn;
        state.counters["slowest_logic_and_walk_ms"] = busiest.logicAndWalk();
        state.counters["frames"] = static_cast<double>(frames.size());
    }
}
BENCHMARK(SlowestFrameOfTheHallShowingItsBanners)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The pages that show pictures from the web server: the hall's banners, the activities' posters, the goods, the
// invitation's poster and levels, the tournaments' icons and the attached games' icons.
const std::vector<std::string> kPagesWithPictures{"hall-home",          "welfare-activities",   "shop-exchange",
                                                  "social-invite",      "social-invite-levels", "competition-detail",
                                                  "welfare-seven-days", "attached-list"};

// Opens each of those pages in turn from a hall just started, and looks at it for three seconds. The pictures under
// "/res/" that it asked for.
std::vector<std::string> visitPagesWithPictures(Driver& game) {
    std::vector<GalleryPage> pages;
    for (const GalleryPage& page : galleryPages()) {
        if (std::ranges::find(kPagesWithPictures, page.name) != kPagesWithPictures.end()) pages.push_back(page);
    }
    if (pages.size() != kPagesWithPictures.size()) throw std::runtime_error("a page with pictures is missing");
    for (const GalleryPage& page : pages) {
        game.restart();
        game.enterHall();
        page.open(game);
        game.wait(kWatched);
    }
    std::vector<std::string> pictures;
    for (const auto& request : game.sandbox().web().requests()) {
        if (request.path.starts_with("/res/") && std::ranges::find(pictures, request.path) == pictures.end()) {
            pictures.push_back(request.path);
        }
    }
    return pictures;
}

// A calm session of the driven game that visits every page showing pictures from the web server, with each picture
// under "/res/" that the session asks for as the sandbox has it (state.range(0) = 0), or served as a flat PNG of the
// largest side (1), or as a progressive JPEG of the largest side and of many scans (2): how much the resident set grows
// over the session, at the most, and where it stands at the end. The pictures are found by a visit of the same pages
// first, in a game of its own.
void SessionWithEveryPictureOfTheLargestSide(benchmark::State& state) {
    constexpr int kMostScans = 1000;
    const std::string served = state.range(0) == 2   ? sandbox::manyScansJpeg(kMostScans)
                               : state.range(0) == 1 ? largestFlatPng()
                                                     : "";
    for (auto _ : state) {
        std::vector<std::string> pictures;
        {
            Driver looking{{.server = Driver::Server::Sandbox}};
            pictures = visitPagesWithPictures(looking);
        }
        // So that none of them is shown from the files of that visit.
        std::error_code ignored;
        for (const auto& file : std::filesystem::directory_iterator(engine::Files::dataPath("cache"), ignored)) {
            std::filesystem::remove(file.path(), ignored);
        }
        Driver game{{.server = Driver::Server::Sandbox}};
        auto& web = game.sandbox().web();
        for (const auto& path : pictures) {
            if (!served.empty()) web.always(path, sandbox::Reply::body(served));
        }
        web.forgetRequests();
        const double before = residentMegabytes();
        const HighestResident highest;
        const auto asked = visitPagesWithPictures(game);
        state.counters["pictures"] = static_cast<double>(asked.size());
        state.counters["resident_before_MB"] = before;
        state.counters["resident_growth_MB"] = highest.megabytes() - before;
        state.counters["resident_at_end_MB"] = residentMegabytes();
    }
}
BENCHMARK(SessionWithEveryPictureOfTheLargestSide)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
