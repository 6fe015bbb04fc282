// Plays the seeded offline hands of the busiest-frame benchmark and, under callgrind, counts the instructions of the
// frames named on the command line: each frame's game work and its walk into a sprite list, dumped apart. Frames are
// not drawn after their walk, which keeps nothing that the next walk would find. The
// benchmark counts each frame at its best of three runs in one process, where the later runs find the glyphs and
// pictures of the first kept; `--runs 3` plays the hands so many times and counts in the last.
//
//     valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no build/bin/zozi-frame-count --runs 3 2 5 2595

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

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

constexpr int kHands = 2;

// Collects while the game works on a chosen frame, and leaves the driver's own work out.
class FrameCounter {
public:
    FrameCounter(Driver& game, std::set<int> chosen) : m_game(game), m_chosen(std::move(chosen)) {
        m_game.onMark = [this](Driver::Mark mark) { onMark(mark); };
        instrumentIfNear();
        collectIfChosen();
    }
    ~FrameCounter() { m_game.onMark = {}; }
    bool isDone() const { return m_chosen.empty() || m_frame > *m_chosen.rbegin(); }

private:
    void onMark(Driver::Mark mark) {
        switch (mark) {
            case Driver::Mark::HarnessBegins: stopCollecting(); return;
            case Driver::Mark::HarnessEnds: collectIfChosen(); return;
            case Driver::Mark::FrameStepped: frameStepped(); return;
        }
    }

    void frameStepped() {
        stopCollecting();
        const bool chosen = m_chosen.contains(m_frame);
        if (chosen) dump("logic");
        SpriteList list(engine::windowSize());
        if (chosen) CALLGRIND_TOGGLE_COLLECT;
        engine::Stage::getInstance()->render(list, {{}, engine::windowSize()});
        if (chosen) {
            CALLGRIND_TOGGLE_COLLECT;
            dump("walk");
            std::fprintf(stderr, "frame %d: %zu sprites\n", m_frame, list.sprites().size());
        }
        ++m_frame;
        instrumentIfNear();
        collectIfChosen();
    }

    // Running uninstrumented up to the chosen frames is many times faster. Instrumenting stays on once begun, since
    // stopping it in the middle of calls spoils the counts of those around it.
    void instrumentIfNear() {
        if (m_instrumented || m_chosen.empty() || m_frame + 1 < *m_chosen.begin()) return;
        CALLGRIND_START_INSTRUMENTATION;
        m_instrumented = true;
    }

    void collectIfChosen() {
        if (m_collecting || !m_chosen.contains(m_frame)) return;
        CALLGRIND_TOGGLE_COLLECT;
        m_collecting = true;
    }
    void stopCollecting() {
        if (!m_collecting) return;
        CALLGRIND_TOGGLE_COLLECT;
        m_collecting = false;
    }
    void dump(const char* part) const {
        const std::string name = "frame " + std::to_string(m_frame) + " " + part;
        CALLGRIND_DUMP_STATS_AT(name.c_str());
    }

    Driver& m_game;
    std::set<int> m_chosen;
    int m_frame = 0;
    bool m_collecting = false;
    bool m_instrumented = false;
};

void playHands(const std::set<int>& chosen) {
    engine::Clock::stepFrom(engine::Clock::kSampleWallTime);
    engine::Random::seed(1);
    Driver game;
    game.enterHall();
    TappingPlayer player(game);
    engine::Image hall(std::lround(engine::windowSize().width), std::lround(engine::windowSize().height));
    drawInSoftware(hall);
    FrameCounter counter(game, chosen);
    player.sitDownOffline();
    for (int hand = 1;; ++hand) {
        player.playToResult();
        game.wait(2);
        if (hand == kHands || counter.isDone()) break;
        game.tap("再来一局");
    }
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 1;
    std::set<int> chosen;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--runs" && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else {
            chosen.insert(std::atoi(argv[i]));
        }
    }
    const ScratchFolder data;
    LaunchOptions options;
    options.dataFolder = data.path();
    engine::Log::setSink({});
    options.apply();
    for (int run = 1; run < runs; ++run) playHands({});
    playHands(chosen);
    return 0;
}
