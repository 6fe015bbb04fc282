// Plays the seeded offline hands of the busiest-frame benchmark by taps, up to a chosen frame, and tells what the
// frames from `first` to `last` cost.
//
// Under callgrind it counts their instructions exactly: each frame's game work, its scene walk and the freeing once it
// is drawn are collected apart and dumped by name ("frame 5 logic", "frame 5 walk", "frame 5 freed"), after one run
// that warms what the process keeps between runs, as the benchmark's later runs find it warm.
//
//     valgrind --tool=callgrind --collect-atstart=no --dump-instr=no build/bin/zozi-framecount 3 10
//
// Otherwise it times them as the benchmark does: three whole runs of both hands, each frame at its best run.
//
//     build/bin/zozi-framecount 3 10

#include <valgrind/callgrind.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Stage.h"
#include "Platform/Desktop/LaunchOptions.h"
#include "Tools/Bench/FrameTimer.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/ScratchFolder.h"
#include "Tools/Drive/TappingPlayer.h"

namespace {

constexpr auto kUsage = R"(usage: zozi-framecount [FIRST [LAST]]
Plays the seeded offline hands of the busiest-frame benchmark by taps, from the hall's offline button, and tells what
the frames from FIRST to LAST cost, counted from 0 at the first after the hall. LAST is FIRST when it is left out, and
without either every frame is told. It times them as the benchmark does, each frame at its best of three whole runs;
under callgrind it counts their instructions, each frame's logic, walk and freeing dumped apart:
    valgrind --tool=callgrind --collect-atstart=no --dump-instr=no zozi-framecount 3 10
)";

constexpr int kHands = 2;
constexpr int kTimedRuns = 3;

// Thrown after the last frame wanted, to end the play there.
struct PastTheLast {};

engine::Image windowPicture() {
    const engine::Size window = engine::windowSize();
    return engine::Image(static_cast<int>(window.width), static_cast<int>(window.height));
}

// The benchmark's play, from the hall's offline button, in a fresh game. Whoever watches its frames sets the driver's
// onMark between making it and running it.
class SeededPlay {
public:
    SeededPlay() {
        engine::Clock::stepFrom(engine::Clock::kSampleWallTime);
        engine::Random::seed(1);
        m_game = std::make_unique<Driver>();
        m_game->enterHall();
        // A player sees the hall drawn before tapping its button.
        engine::Image hall = windowPicture();
        drawInSoftware(hall);
    }
    Driver& game() { return *m_game; }

    // Plays until frame `last` has been finished, counting from 0 at the first after this call, so that the last frame
    // too is freed once drawn.
    void runTo(int last) {
        const auto watching = m_game->onMark;
        m_game->onMark = [&, frame = 0](Driver::Mark mark) mutable {
            if (watching) watching(mark);
            if (mark == Driver::Mark::FrameFinished && frame++ == last) throw PastTheLast{};
        };
        TappingPlayer player(*m_game);
        try {
            player.sitDownOffline();
            for (int hand = 1;; ++hand) {
                player.playToResult();
                m_game->wait(2);
                if (hand == kHands) break;
                m_game->tap("再来一局");
            }
        } catch (const PastTheLast&) {
        }
        m_game->onMark = watching;
    }

private:
    std::unique_ptr<Driver> m_game;
};

// Switches collection on for the game's own work in the frames from `first` to `last`, leaving the driver's out, and
// dumps each frame's work and walk on their own. The frames are drawn in software between, as the benchmark draws them,
// which decodes what is first shown.
class FrameCounter {
public:
    FrameCounter(int first, int last) : m_first(first), m_last(last) { collect(counted()); }
    ~FrameCounter() { collect(false); }
    FrameCounter(const FrameCounter&) = delete;
    FrameCounter& operator=(const FrameCounter&) = delete;

    void onMark(Driver::Mark mark) {
        switch (mark) {
            case Driver::Mark::HarnessBegins: collect(false); return;
            case Driver::Mark::HarnessEnds: collect(counted()); return;
            case Driver::Mark::FrameStepped: frameStepped(); return;
            case Driver::Mark::FrameFinished: frameFinished(); return;
        }
    }

private:
    bool counted() const { return m_frame >= m_first && m_frame <= m_last; }

    void collect(bool on) {
        if (on == m_isCollecting) return;
        CALLGRIND_TOGGLE_COLLECT;
        m_isCollecting = on;
    }

    void frameStepped() {
        const bool wasCounted = counted();
        if (wasCounted) dump("logic");
        SpriteList list(engine::windowSize());
        engine::Stage::getInstance()->render(list, {{}, engine::windowSize()});
        if (wasCounted) dump("walk");
        collect(false);
        drawInSoftware(m_picture);
        collect(wasCounted);
    }

    void frameFinished() {
        if (counted()) dump("freed");
        ++m_frame;
        collect(counted());
    }

    void dump(const char* part) const {
        const std::string name = "frame " + std::to_string(m_frame) + " " + part;
        CALLGRIND_DUMP_STATS_AT(name.c_str());
    }

    int m_first, m_last;
    int m_frame = 0;
    bool m_isCollecting = false;
    engine::Image m_picture = windowPicture();
};

void count(int first, int last) {
    {
        SeededPlay warming;
        const FrameTimer asTheBenchmarkDraws(warming.game(), FrameTimer::Drawing::SoftwareAndBare);
        warming.runTo(last);
    }
    SeededPlay play;
    FrameCounter counter(first, last);
    play.game().onMark = [&](Driver::Mark mark) { counter.onMark(mark); };
    play.runTo(last);
}

void time(int first, int last) {
    std::vector<std::vector<FrameCost>> runs;
    for (int run = 0; run < kTimedRuns; ++run) {
        SeededPlay play;
        const FrameTimer timer(play.game(), FrameTimer::Drawing::SoftwareAndBare);
        play.runTo(std::numeric_limits<int>::max());
        runs.push_back(timer.frames());
    }
    const auto best = bestOfRuns(runs);
    for (int frame = first; frame <= last && frame < std::ssize(best); ++frame) {
        const FrameCost& cost = best[frame];
        std::printf("frame %d: logic and walk %.3f ms (logic %.3f, walk %.3f), %d sprites; freed after %.3f ms\n",
                    frame, cost.logicAndWalk(), cost.logic, cost.walk, cost.sprites, cost.freed);
    }
}

// A frame's number as written: digits alone, from 0.
std::optional<int> frameNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || number < 0) return std::nullopt;
    return number;
}

int refuse(const std::string& why) {
    std::cerr << "zozi-framecount: " << why << "\n" << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--help" || argument == "-h") {
            std::cout << kUsage;
            return 0;
        }
    }
    if (argc > 3) return refuse("at most two frames, FIRST and LAST");
    int first = 0, last = std::numeric_limits<int>::max() - 1;
    if (argc > 1) {
        const auto number = frameNumber(argv[1]);
        if (!number) return refuse(std::string("FIRST is a frame's number, from 0, not \"") + argv[1] + '"');
        first = last = *number;
    }
    if (argc > 2) {
        const auto number = frameNumber(argv[2]);
        if (!number) return refuse(std::string("LAST is a frame's number, from 0, not \"") + argv[2] + '"');
        if (*number < first) return refuse("LAST comes before FIRST");
        last = *number;
    }
    const ScratchFolder data;
    LaunchOptions options;
    options.dataFolder = data.path();
    engine::Log::setSink({});
    options.apply();
    RUNNING_ON_VALGRIND ? count(first, last) : time(first, last);
    return 0;
}
