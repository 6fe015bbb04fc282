#include <valgrind/callgrind.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Stage.h"
#include "Platform/Desktop/LaunchOptions.h"
#include "Tools/Bench/FrameTimer.h"
#include "Tools/Drive/ScratchFolder.h"
#include "Tools/Drive/TappingPlayer.h"

// Plays the seeded offline hands of the frame benchmarks, from the hall's offline button on, and has callgrind count
// the chosen frames alone: each frame's game work and its scene walk are dumped apart, named "frame N logic" and
// "frame N walk", while the driver's own work, the drawing and every other frame go uncounted. Run it as
//
//     valgrind --tool=callgrind --collect-atstart=no --dump-instr=no build/bin/zozi-frame-count --frames 2-5
//
// The earlier runs of the same play warm the caches that outlive a game, as the benchmarks' later runs find them.

namespace {

struct Options : LaunchOptions {
    int firstFrame = 0;
    int lastFrame = 5;
    int runs = 2;
};

// Switches callgrind's counting on for the frames chosen, and dumps each frame's work and walk apart.
class FrameCounter {
public:
    FrameCounter(Driver& game, int first, int last) : m_game(game), m_first(first), m_last(last) {
        m_game.onMark = [this](Driver::Mark mark) { onMark(mark); };
        count(isChosen());
    }
    ~FrameCounter() {
        count(false);
        m_game.onMark = {};
    }
    bool isPast() const { return m_frame > m_last; }

private:
    bool isChosen() const { return m_frame >= m_first && m_frame <= m_last; }
    void count(bool on) {
        if (on != m_isCounting) CALLGRIND_TOGGLE_COLLECT;
        m_isCounting = on;
    }
    void onMark(Driver::Mark mark) {
        switch (mark) {
            case Driver::Mark::HarnessBegins: return count(false);
            case Driver::Mark::HarnessEnds: return count(isChosen());
            case Driver::Mark::FrameStepped: return endFrame();
        }
    }
    void endFrame() {
        if (isChosen()) {
            count(false);
            CALLGRIND_DUMP_STATS_AT(engine::format("frame %d logic", m_frame).c_str());
            SpriteList sprites(engine::windowSize());
            count(true);
            engine::Stage::getInstance()->render(sprites, {{}, engine::windowSize()});
            count(false);
            CALLGRIND_DUMP_STATS_AT(engine::format("frame %d walk", m_frame).c_str());
            std::fprintf(stderr, "frame %d: %zu sprites\n", m_frame, sprites.sprites().size());
        }
        // Drawn as the benchmark draws each frame, uncounted, so that whatever drawing leaves behind is the same.
        drawInSoftware(m_target);
        ++m_frame;
        count(isChosen());
    }

    Driver& m_game;
    int m_first, m_last;
    int m_frame = 0;
    bool m_isCounting = false;
    engine::Image m_target{static_cast<int>(engine::windowSize().width), static_cast<int>(engine::windowSize().height)};
};

void play(const Options& options, bool counts) {
    engine::Clock::stepFrom(engine::Clock::kSampleWallTime);
    engine::Random::seed(1);
    Driver game;
    game.enterHall();
    TappingPlayer player(game);
    engine::Image hall(static_cast<int>(engine::windowSize().width), static_cast<int>(engine::windowSize().height));
    drawInSoftware(hall);
    FrameCounter counter(game, counts ? options.firstFrame : -1, counts ? options.lastFrame : -2);
    player.sitDownOffline();
    while (!player.seesResult() && !(counts && counter.isPast())) player.move();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Counts the instructions of chosen frames of the seeded offline hands, under callgrind.");
    Options options;
    options.declare(parser);
    std::string frames = "0-5";
    parser.add_option("--frames", frames, "the frames to count, as FIRST-LAST, from the tap on the offline button");
    parser.add_option("--runs", options.runs, "plays of the same hand; only the last is counted")
        ->check(CLI::PositiveNumber);
    return runProgram(parser, argc, argv, [&] {
        if (std::sscanf(frames.c_str(), "%d-%d", &options.firstFrame, &options.lastFrame) != 2)
            options.firstFrame = options.lastFrame = std::stoi(frames);
        const ScratchFolder data;
        options.dataFolder = data.path();
        engine::Log::setSink({});
        options.apply();
        for (int run = 1; run <= options.runs; ++run) play(options, run == options.runs);
        return 0;
    });
}
