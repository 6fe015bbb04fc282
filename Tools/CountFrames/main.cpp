// Plays the seeded offline hands of the busiest-frame benchmarks as often, with the same frame numbers, and has
// callgrind count only the frames named on the command line: the game's work for each, without the driver's, and its
// scene walk. Each frame's counts go to a dump of their own, named after the frame:
//
//     valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no build/bin/zozi-count-frames 2355 2595
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Stage.h"
#include "Platform/Desktop/LaunchOptions.h"
#include "Tools/Bench/FrameTimer.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/ScratchFolder.h"
#include "Tools/Drive/TappingPlayer.h"

namespace {

constexpr int kHands = 2;
constexpr int kSeededRuns = 3;

// Switches callgrind's counting on for the frames chosen, around the game's own work and the scene's walk.
class FrameCounter {
public:
    FrameCounter(Driver& game, std::set<int> frames) : m_game(game), m_frames(std::move(frames)) {
        m_game.onMark = [this](Driver::Mark mark) { onMark(mark); };
        m_picture = engine::Image(std::lround(engine::windowSize().width), std::lround(engine::windowSize().height));
        if (m_frames.contains(0)) begin();
    }
    ~FrameCounter() { m_game.onMark = {}; }

    int frame() const { return m_frame; }

private:
    // Only the frames counted are instrumented, since instrumenting slows the run down the most.
    void begin() {
        if (!m_instrumented) CALLGRIND_START_INSTRUMENTATION;
        m_instrumented = true;
        count(true);
    }
    void end() {
        count(false);
        if (!m_frames.contains(m_frame + 1)) CALLGRIND_STOP_INSTRUMENTATION;
        m_instrumented = m_frames.contains(m_frame + 1);
    }
    void count(bool on) {
        if (on != m_counting) CALLGRIND_TOGGLE_COLLECT;
        m_counting = on;
    }
    void onMark(Driver::Mark mark) {
        if (m_drawing) return;
        if (!m_frames.contains(m_frame)) {
            if (mark == Driver::Mark::FrameStepped) stepped();
            return;
        }
        switch (mark) {
            case Driver::Mark::HarnessBegins: count(false); return;
            case Driver::Mark::HarnessEnds: count(true); return;
            case Driver::Mark::FrameStepped: {
                count(true);
                SpriteList list(engine::windowSize());
                engine::Stage::getInstance()->render(list, {{}, engine::windowSize()});
                end();
                const auto name = engine::format("frame %d, %zu sprites", m_frame, list.sprites().size());
                CALLGRIND_DUMP_STATS_AT(name.c_str());
                std::fprintf(stderr, "counted %s\n", name.c_str());
                stepped();
                return;
            }
        }
    }
    // The software drawing decodes pictures as the benchmark's does, so that the frames find the same state.
    void stepped() {
        {
            m_drawing = true;
            const Driver::HarnessWork apart(m_game);
            drawInSoftware(m_picture);
        }
        m_drawing = false;
        ++m_frame;
        if (m_frames.contains(m_frame)) begin();
    }

    Driver& m_game;
    std::set<int> m_frames;
    engine::Image m_picture{1, 1};
    int m_frame = 0;
    bool m_counting = false;
    bool m_instrumented = false;
    bool m_drawing = false;
};

// Plays the hands as the benchmark does, counting the frames chosen, or none.
int playHands(const std::set<int>& frames) {
    engine::Clock::stepFrom(engine::Clock::kSampleWallTime);
    engine::Random::seed(1);
    Driver game;
    game.enterHall();
    TappingPlayer player(game);
    engine::Image hall(std::lround(engine::windowSize().width), std::lround(engine::windowSize().height));
    drawInSoftware(hall);
    FrameCounter counter(game, frames);
    player.sitDownOffline();
    for (int hand = 1;; ++hand) {
        player.playToResult();
        game.wait(2);
        if (hand == kHands) break;
        game.tap("再来一局");
    }
    return counter.frame();
}

}  // namespace

int main(int argc, char** argv) {
    std::set<int> frames;
    for (int i = 1; i < argc; ++i) frames.insert(std::atoi(argv[i]));
    const ScratchFolder data;
    LaunchOptions options;
    options.dataFolder = data.path();
    engine::Log::setSink({});
    options.apply();
    // The benchmark counts each frame at its best run, which finds what the runs before it left kept, such as the
    // pictures of labels; the frames are counted in the last run.
    for (int run = 1; run < kSeededRuns; ++run) playHands({});
    std::fprintf(stderr, "%d frames played\n", playHands(frames));
}
