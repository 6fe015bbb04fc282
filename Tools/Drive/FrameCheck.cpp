/*
 * Keeps a picture of what a window would hold, copying only the changed areas onto it, and holds
 * it against the scene drawn afresh. check() does this round for a frame: it brings m_window up to
 * date from m_kept, compares it with m_whole, and last looks at what is still withheld. m_window
 * lives on between frames, so an area that changed without being reported stays stale there and is
 * counted as a difference. A failure ends in a DriveError, for a difference after both pictures
 * have been saved side by side.
 */
#include "Tools/Drive/FrameCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Format.h"
#include "Engine/Graphics/SoftwareCanvas.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Scene/Withheld.h"
#include "Tools/Drive/Driver.h"

using namespace engine;

namespace {

// The window shows the colours on black, whatever their alpha.
constexpr std::uint32_t kColour = 0x00ffffff;

// One name for the whole process, since saveDifference is static and has no object to keep it in.
std::string& whatRuns() {
    static std::string name;
    return name;
}

// Compares channel by channel, not by a sum: 0x102030 and 0x122030 are close, being 2 apart in one
// channel, while 0x132030 is 3 apart and is not.
bool isClose(std::uint32_t shown, std::uint32_t whole) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int a = static_cast<int>(shown >> shift & 0xff), b = static_cast<int>(whole >> shift & 0xff);
        if (std::abs(a - b) > FrameCheck::kLevelsOff) return false;
    }
    return true;
}

// The kept picture and the whole one are both drawn through here with the same area, so that a
// difference cannot come from the placing.
void drawScene(Canvas& canvas, Size pixels) {
    Stage::getInstance()->render(canvas, {{}, pixels});
}

}  // namespace

void FrameCheck::check() {
    // Counted before anything can throw, so the first frame is number 1 in messages and file
    // names.
    ++m_frames;
    const Size pixels{std::round(windowSize().width * m_scale), std::round(windowSize().height * m_scale)};
    const bool isNewSize =
        m_window.width != static_cast<int>(pixels.width) || m_window.height != static_cast<int>(pixels.height);
    // Also taken on the first call, as m_window starts at 0 by 0. The new picture holds nothing of
    // the scene yet, so the kept one is dropped with it and the scene is drawn even if nothing has
    // changed.
    if (isNewSize) {
        m_window = Image(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
        m_kept.forget();
    }
    // As a window does, the scene is drawn only when something has changed.
    m_wasDrawn = Stage::takeChanged() || isNewSize;
    if (m_wasDrawn) {
        const auto changed = m_kept.update(pixels, [pixels](Canvas& canvas) { drawScene(canvas, pixels); });
        if (!changed.empty()) ++m_framesChanged;
        const Image& kept = m_kept.image();
        // Rows are copied at the same offsets in both pictures, which needs them to be equally
        // wide: at a width of 1280, an area at x 10, y 2, 5 wide, fills pixels 2570 to 2574.
        // Fractions are cut off and nothing is clipped here, so areas must lie on whole pixels
        // within the picture.
        for (const Rect& area : changed) {
            for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
                const auto row = static_cast<std::size_t>(y) * kept.width;
                std::copy_n(kept.pixels.begin() + row + static_cast<std::size_t>(area.x),
                            static_cast<std::size_t>(area.width),
                            m_window.pixels.begin() + row + static_cast<std::size_t>(area.x));
            }
        }
    }
    // Runs even when nothing was drawn, as only this shows a scene that changed without saying so.
    compare();
    checkWithheld();
}

void FrameCheck::compare() {
    if (m_whole.size() != m_window.size()) m_whole = Image(m_window.width, m_window.height);
    // m_whole is used again each frame; without clearing, the last frame would show through
    // wherever the scene draws nothing.
    fillPixels(m_whole.pixels.data(), m_whole.pixels.size(), 0);
    {
        SoftwareCanvas canvas(m_whole);
        drawScene(canvas, m_whole.size());
    }
    const int differences = differencesBetween(m_window, m_whole);
    // The second whole drawing below is paid for only on a failure.
    if (differences == 0) return;
    // What it tells of the cause: a scene that changed without saying so, a picture kept up to date that differs from
    // the whole one, or a drawing whose pixels depend on the drawings before.
    Image again(m_whole.width, m_whole.height);
    {
        SoftwareCanvas canvas(again);
        drawScene(canvas, again.size());
    }
    // The three causes in turn: "not drawn again" points to the first, a kept picture some pixels
    // apart after a drawing to the second, and a second whole drawing that is not 0 apart to the
    // third.
    failWithPicture(format("the window's picture is not the scene drawn whole (the scene was %s; the kept picture is "
                           "%d pixels apart from the whole, and the whole drawn again %d)",
                           m_wasDrawn ? "drawn again" : "not drawn again, as nothing had changed",
                           differencesBetween(m_kept.image(), m_whole), differencesBetween(again, m_whole)),
                    differences);
}

void FrameCheck::checkWithheld() const {
    const auto oldest = Withheld::oldest();
    // Exactly one second still passes.
    if (!oldest || Clock::now() - oldest->since <= kLongestWithheld) return;
    throw DriveError(format("frame %d: %s for %.2f s", m_frames, oldest->what, Clock::now() - oldest->since));
}

int FrameCheck::differencesBetween(const Image& shown, const Image& whole) {
    if (shown.size() != whole.size()) return static_cast<int>(whole.pixels.size());
    int differences = 0;
    for (std::size_t pixel = 0; pixel < whole.pixels.size(); ++pixel) {
        if (!isClose(shown.pixels[pixel] & kColour, whole.pixels[pixel] & kColour)) ++differences;
    }
    return differences;
}

std::string FrameCheck::saveDifference(int frame, const Image& shown, const Image& whole) {
    const int width = whole.width, height = whole.height;
    Image picture(width * 3, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto at = static_cast<std::size_t>(y) * width + x;
            auto* row = picture.pixels.data() + static_cast<std::size_t>(y) * picture.width;
            // A picture of another size cannot be read at the same index, so its third is left
            // black.
            const std::uint32_t pixel = shown.size() == whole.size() ? shown.pixels[at] : 0;
            row[x] = pixel | 0xff000000;
            row[width + x] = whole.pixels[at] | 0xff000000;
            // The thirds lie in one row: at a width of 640, the pixel at x 10 goes to columns 10,
            // 650 and 1290.
            row[2 * width + x] = isClose(pixel & kColour, whole.pixels[at] & kColour) ? 0xff000000 : 0xffffffff;
        }
    }
    const std::string file = (whatRuns().empty() ? "" : whatRuns() + ".") + format("frame-%d-difference.png", frame);
    return picture.save(file) ? file : "";
}

void FrameCheck::nameWhatRuns(std::string name) {
    // A file's name holds no folders.
    std::ranges::replace(name, '/', '-');
    whatRuns() = std::move(name);
}

// Does not return. Both pictures must already hold this frame, as compare() leaves them.
void FrameCheck::failWithPicture(const std::string& what, int differences) const {
    const std::string file = saveDifference(m_frames, m_window, m_whole);
    throw DriveError(format("frame %d: %s, %d pixels apart%s", m_frames, what, differences,
                            !file.empty() ? ": see " + file : " (the picture could not be written)"));
}
