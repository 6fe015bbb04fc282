/*
 * Measures what each frame of a driven game costs in processor time. FrameTimer hooks itself into
 * the driver's marks, adds up the stretches between them that belong to the game, and, once a
 * frame has been stepped, renders the same stage again for measurement: into a SpriteList, then,
 * if asked, through the software canvas and as bare blits. The marks must arrive on one thread,
 * since its clock reads that thread's time alone. The results gather in a vector of FrameCost,
 * which bestOfRuns and costliest reduce afterwards. HighestResident stands apart and samples
 * memory from its own thread.
 */
#include "Tools/Bench/FrameTimer.h"

#include <unistd.h>
#include <algorithm>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include "Engine/Graphics/Cairo.h"
#include "Engine/Graphics/SoftwareCanvas.h"
#include "Engine/Scene/Stage.h"

using namespace engine;

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The second field of statm counts resident pages, so 1000 pages of 4096 bytes give 4.096. A
// megabyte is a million bytes here, and a failed read gives 0.
double residentMegabytes() {
    std::ifstream file("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    file >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

HighestResident::HighestResident()
    : m_highest(residentMegabytes()), m_looking([this](const std::stop_token& stop) {
          // Only this thread writes m_highest after construction, so a separate compare and store
          // loses no update. Destroying the jthread requests the stop and joins, which can take
          // one more sleep.
          while (!stop.stop_requested()) {
              const double now = residentMegabytes();
              if (now > m_highest) m_highest = now;
              std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }
      }) {}

namespace {

constexpr std::uint32_t kOpaqueBlack = 0xff000000;

// Where the software canvas puts an upright picture: on whole pixels.
Rect snapped(const Rect& rect) {
    // The extra thousandth lifts edges just short of a half: 10.4995 goes to 11, where plain
    // rounding gives 10.
    const auto snap = [](float edge) { return std::floor(edge + 0.501f); };
    // The size comes from the snapped edges, not from rounding the width: edges 0.4 and 1.6 become
    // 0 and 2, so neighbours that share an edge still meet.
    return {snap(rect.x), snap(rect.y), snap(rect.right()) - snap(rect.x), snap(rect.top()) - snap(rect.y)};
}

// top() is the edge at the larger y, hence the lower one on a target whose rows run down. Boxes
// that do not overlap get a size of zero, never a negative one.
Rect clipped(const Rect& box, const Rect& bounds) {
    const float left = std::max(box.x, bounds.x), top = std::max(box.y, bounds.y);
    const float right = std::min(box.right(), bounds.right()), bottom = std::min(box.top(), bounds.top());
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

}  // namespace

void SpriteList::drawFrame(const SpriteFrame& frame, const Rect& target, const Paint& paint) {
    if (!frame || frame.area.isEmpty() || paint.color.a == 0 || !frame.image->isDecoded()) return;
    // Maps the unit square onto the target with y flipped: for y 100 and height 50, 0 lands on 150
    // and 1 on 100.
    const Transform unit = paint.transform * Transform{target.width, 0, 0, -target.height, target.x, target.top()};
    const Rect box = clipped(snapped(unit.boundsOf({0, 0, 1, 1})), m_bounds);
    if (!box.isEmpty()) m_sprites.push_back({frame, box});
}

void blitBare(const std::vector<SpriteList::Sprite>& sprites, Image& target) {
    const auto context = contextOn(target);
    for (const auto& [frame, box] : sprites) {
        const auto source = surfaceOf(*frame.image, frame.area);
        cairo_set_source_surface(context.get(), source.get(), box.x, box.y);
        // Setting the source makes a new pattern, so extend and filter must be set again for each
        // sprite, after that call.
        cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_NEAREST);
        cairo_rectangle(context.get(), box.x, box.y, box.width, box.height);
        cairo_fill(context.get());
    }
}

void drawInSoftware(Image& target) {
    std::ranges::fill(target.pixels, kOpaqueBlack);
    SoftwareCanvas canvas(target);
    Stage::getInstance()->render(canvas, {{}, target.size()});
}

FrameTimer::FrameTimer(Driver& game, Drawing drawing) : m_game(game), m_drawing(drawing), m_target(1, 1) {
    const Size window = windowSize();
    m_target = Image(std::lround(window.width), std::lround(window.height));
    // The handler holds this object's address, which is why the destructor clears it and copying
    // is deleted.
    m_game.onMark = [this](Driver::Mark mark) { onMark(mark); };
    // The timer's own picture is not the game's work.
    m_since = threadMilliseconds();
}

FrameTimer::~FrameTimer() {
    m_game.onMark = {};
}

void FrameTimer::restart() {
    m_frames.clear();
    m_work = 0;
    m_since = threadMilliseconds();
}

// m_since marks where the current stretch of game work began, and m_work sums the finished ones.
// From m_since 10, HarnessBegins at 13 adds 3, HarnessEnds at 20 starts anew, and FrameStepped at
// 24 adds 4, so logic is 7.
void FrameTimer::onMark(Driver::Mark mark) {
    switch (mark) {
        case Driver::Mark::HarnessBegins: m_work += threadMilliseconds() - m_since; return;
        case Driver::Mark::HarnessEnds: m_since = threadMilliseconds(); return;
        case Driver::Mark::FrameStepped:
            m_work += threadMilliseconds() - m_since;
            measureFrame();
            m_work = 0;
            // Read after measureFrame, so that its renders count neither as freeing nor as the
            // next frame's logic.
            m_since = threadMilliseconds();
            return;
        case Driver::Mark::FrameFinished:
            // After a restart there may be no frame to credit, and the time is then dropped.
            if (!m_frames.empty()) m_frames.back().freed = threadMilliseconds() - m_since;
            m_since = threadMilliseconds();
            return;
    }
}

void FrameTimer::measureFrame() {
    FrameCost frame{.logic = m_work, .number = static_cast<int>(m_frames.size())};
    SpriteList list(windowSize());
    double begin = threadMilliseconds();
    Stage::getInstance()->render(list, {{}, windowSize()});
    frame.walk = threadMilliseconds() - begin;
    frame.sprites = static_cast<int>(list.sprites().size());
    if (m_drawing != Drawing::None) {
        begin = threadMilliseconds();
        drawInSoftware(m_target);
        frame.drawn = threadMilliseconds() - begin;
    }
    if (m_drawing == Drawing::SoftwareAndBare) {
        begin = threadMilliseconds();
        // Clearing is timed here too, as it is inside drawInSoftware, so that the two figures
        // compare.
        std::ranges::fill(m_target.pixels, kOpaqueBlack);
        blitBare(list.sprites(), m_target);
        frame.bare = threadMilliseconds() - begin;
    }
    if (describe) frame.what = describe();
    m_frames.push_back(std::move(frame));
}

std::vector<FrameCost> bestOfRuns(const std::vector<std::vector<FrameCost>>& runs) {
    // Throws std::out_of_range when there are no runs. Sprite count, number and description stay
    // those of the first run.
    std::vector<FrameCost> best = runs.at(0);
    for (const auto& run : runs) {
        if (run.size() != best.size()) throw std::runtime_error("the seeded runs took different paths");
        for (std::size_t i = 0; i < run.size(); ++i) {
            // Each cost takes its own minimum, so one frame can mix runs: logic 3 and walk 5
            // against logic 4 and walk 2 give 3 and 2.
            best[i].logic = std::min(best[i].logic, run[i].logic);
            best[i].walk = std::min(best[i].walk, run[i].walk);
            best[i].drawn = std::min(best[i].drawn, run[i].drawn);
            best[i].bare = std::min(best[i].bare, run[i].bare);
            best[i].freed = std::min(best[i].freed, run[i].freed);
        }
    }
    return best;
}

// The result refers into `frames`, which must outlive it. Of equal costs, the first frame wins.
const FrameCost& costliest(const std::vector<FrameCost>& frames, double (*cost)(const FrameCost&)) {
    if (frames.empty()) throw std::runtime_error("no frame was timed");
    return *std::ranges::max_element(frames, {}, cost);
}
