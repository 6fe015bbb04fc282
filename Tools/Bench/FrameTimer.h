#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Graphics/Canvas.h"
#include "Tools/Drive/Driver.h"

// Processor time of the calling thread, in milliseconds: other work on the machine does not stretch it.
double threadMilliseconds();
// The resident set of this process.
double residentMegabytes();

// The highest resident set of this process while it lives, as a thread of its own finds it every millisecond: what
// other threads take and give back between two frames counts too.
class HighestResident {
public:
    HighestResident();
    double megabytes() const { return m_highest; }

private:
    std::atomic<double> m_highest;
    std::jthread m_looking;  // last, so that it stops before the rest goes
};

// A canvas that paints nothing. It walks the scene as drawing would, and keeps each picture with the pixels that it
// would cover, in drawing order.
class SpriteList final : public engine::UnclippedCanvas {
public:
    struct Sprite {
        engine::SpriteFrame frame;
        engine::Rect box;
    };

    explicit SpriteList(engine::Size window) : m_bounds({}, window) {}
    const std::vector<Sprite>& sprites() const { return m_sprites; }

    void drawFrame(const engine::SpriteFrame& frame, const engine::Rect& target, const engine::Paint& paint) override;
    void fillPolygon(std::span<const engine::Vec2>, const engine::Paint&) override {}

private:
    engine::Rect m_bounds;
    std::vector<Sprite> m_sprites;
};

// Composes each sprite's own pixels over its box, as plainly as pictures can be put on screen: no scaling, filter,
// tint, rotation or clip. A sprite smaller than its box is repeated, so the same pixels are covered.
void blitBare(const std::vector<SpriteList::Sprite>& sprites, engine::Image& target);

// The software renderer's frame as a window gets it: cleared to black, then drawn whole.
void drawInSoftware(engine::Image& target);

// What one frame cost, in milliseconds of processor time.
struct FrameCost {
    double logic = 0;  // the game's own work for the frame: input, events and the stepped frame
    double walk = 0;   // visiting the scene as drawing does, without painting
    double drawn = 0;  // drawn by the software renderer at the window's size
    double bare = 0;   // the bare blits of the same sprites
    double freed = 0;  // freeing what the frame let go, once it is drawn
    int sprites = 0;
    int number = 0;  // counted from the first frame timed
    std::string what;

    double logicAndWalk() const { return logic + walk; }
};

// Times every frame of a driven game, leaving out the driver's own work.
class FrameTimer {
public:
    enum class Drawing { None, Software, SoftwareAndBare };
    FrameTimer(Driver& game, Drawing drawing);
    ~FrameTimer();
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    // Names the frame that has just been stepped, such as the phase of a hand.
    std::function<std::string()> describe;

    const std::vector<FrameCost>& frames() const { return m_frames; }
    // Forgets the frames timed so far, and the work since the last one.
    void restart();

private:
    void onMark(Driver::Mark mark);
    void measureFrame();

    Driver& m_game;
    Drawing m_drawing;
    std::vector<FrameCost> m_frames;
    double m_since = 0;
    double m_work = 0;
    engine::Image m_target;
};

// The frame that cost the most by `cost`, and, for repeated runs of the same seeded play, the cheapest time that each
// frame took over the runs: a frame is only as slow as its best run, which leaves out a machine's hiccups.
std::vector<FrameCost> bestOfRuns(const std::vector<std::vector<FrameCost>>& runs);
const FrameCost& costliest(const std::vector<FrameCost>& frames, double (*cost)(const FrameCost&));
