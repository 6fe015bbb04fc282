#pragma once

#include <functional>
#include <list>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Graphics/Canvas.h"

namespace engine {

// A canvas that only notes what it is asked to draw, so that a frame can be compared with the one before and drawn
// later on another canvas. One that follows the list of the frame before copies from it the steps of what is drawn as
// it was there. That list must outlive the drawing, and gives up to this one the pictures of the steps copied: it can
// still be compared with, but no longer replays them.
class DrawingList final : public Canvas {
public:
    explicit DrawingList(Size pixels, DrawingList* earlier = nullptr);

    void drawFrame(const SpriteFrame& frame, const Rect& target, const Paint& paint) override;
    void fillPolygon(std::span<const Vec2> corners, const Paint& paint) override;
    void pushClip(const Rect& pixels) override;
    void popClip() override;
    void beginMasked() override;
    void beginMask() override;
    void endMasked() override;
    void drawAsBefore(KeptSteps& kept, std::uint64_t version, const Paint& paint, DrawCall draw) override;

    // The same calls, in the same order, but for the pictures and shapes that cannot change a pixel of `within`.
    void replay(Canvas& canvas, const Rect& within) const;
    // The pixels that may differ between the two pictures, as a few rectangles of whole pixels that do not overlap;
    // none when both draw the same.
    std::vector<Rect> differenceFrom(const DrawingList& earlier) const;
    // Whether both hold the same steps, field for field.
    bool hasSameStepsAs(const DrawingList& other) const;
    std::size_t stepCount() const { return m_steps.size(); }
    // How many of the steps were copied from the list followed.
    std::size_t copiedSteps() const { return m_copiedSteps; }

private:
    enum class Kind : std::uint8_t { Frame, Polygon, PushClip, PopClip, BeginMasked, BeginMask, EndMasked };
    // A part of a picture, without the name a sprite's frame has, as lists hold and copy many. Steps are compared by
    // the picture they show, and the list that holds a step holds its picture.
    struct Picture {
        ImagePtr held;
        const Image* image = nullptr;
        Rect area;

        Size size() const { return area.size(); }
    };
    struct Step {
        Kind kind;
        Picture frame;
        Rect target;
        Paint paint;
        // For a picture: where the software canvas puts it, which decides its pixels.
        Transform placed;
        std::size_t firstCorner = 0, corners = 0;
        // Where the step may change pixels.
        Rect reach;
        // For a clip that holds whole masked groups: the step that ends it.
        std::size_t clipEnd = 0;
    };

    // The steps that may change a pixel of `within`, in the order they are drawn. A clip that misses it is left out
    // with all it holds.
    std::vector<std::size_t> stepsWithin(const Rect& within) const;
    void play(Canvas& canvas, const Step& step) const;
    bool isSame(const Step& step, const DrawingList& other, const Step& theirs) const;
    static bool isSame(const Step& step, std::span<const Vec2> corners, const Step& theirs,
                       std::span<const Vec2> theirCorners);
    // Where the step's pixels may show, often less than its reach: a turning picture leaves its clear corners alone.
    static Rect damageOf(const Step& step);
    // Whether the first of the steps to draw within the area is a picture that leaves none of what lay there before.
    bool coversOpaquely(std::span<const std::size_t> steps, const Rect& area) const;
    // Equal for steps that are the same; mostly different for others.
    std::size_t fingerprintOf(const Step& step) const;
    void add(Step step);
    const Rect& clip() const { return m_clips.empty() ? m_bounds : m_clips.back(); }
    void copyFromEarlier(KeptSteps& kept);

    // Steps copied from the list followed, which match theirs one for one.
    struct Copied {
        std::size_t mine, theirs, count;
    };

    // Tells apart the lists that kept steps were noted in.
    std::uint64_t m_id;
    DrawingList* m_earlier = nullptr;
    std::uint64_t m_earlierId = 0;
    std::vector<Copied> m_copied;
    // The pictures left out as not yet decoded: a drawing that left one out is not drawn as before.
    std::size_t m_undecodedLeftOut = 0;
    std::size_t m_copiedSteps = 0;
    Rect m_bounds;
    std::vector<Rect> m_clips;
    // For each clip open: its step, and how many masked groups were open when it began.
    std::vector<std::pair<std::size_t, int>> m_openClips;
    int m_openGroups = 0;
    std::vector<Step> m_steps;
    std::vector<Vec2> m_corners;

    friend class KeptPicture;
};

// The picture last shown in a window, drawn again only where it has changed. Where the same rectangle changes frame
// after frame, as around a turning picture, the pixels of what lies under the first step that changes are kept, and
// only that step and what lies above it are drawn again, until anything under it changes.
class KeptPicture {
public:
    // Lets `draw` draw the next frame and brings the picture up to date. Returns the rectangles of pixels that
    // changed, none when the picture is as it was.
    std::vector<Rect> update(Size pixels, const std::function<void(Canvas&)>& draw);
    // The next update draws everything, as after the window was covered.
    void forget() {
        m_shown.reset();
        m_underlays.clear();
        m_finished.clear();
        m_finishedPixels = 0;
        m_seen.clear();
    }

    const Image& image() const { return m_image; }

private:
    // The pixels of an area as the first `steps` steps drawn within it leave them.
    struct Underlay {
        Rect area;
        std::size_t steps = 0;
        std::vector<std::uint32_t> pixels;
    };

    // The pixels of an area as all the steps drawn within it leave them, kept where the same steps come back, as in a
    // picture that pulses.
    struct Finished {
        Rect area;
        std::size_t fingerprint = 0;
        std::vector<DrawingList::Step> steps;
        std::vector<Vec2> corners;
        std::vector<std::uint32_t> pixels;
        std::size_t lastUsed = 0;
    };

    void drawAgain(Canvas& canvas, const Rect& area, const DrawingList* earlier, bool changedBefore,
                   std::vector<Underlay>& kept);
    const Finished* finished(const Rect& area, std::size_t fingerprint, std::span<const std::size_t> steps);
    void keepFinished(const Rect& area, std::size_t fingerprint, std::span<const std::size_t> steps);
    void copyOut(const Rect& area, std::vector<std::uint32_t>& pixels) const;
    void copyIn(const Rect& area, const std::vector<std::uint32_t>& pixels);

    Image m_image{0, 0};
    std::optional<DrawingList> m_shown;
    std::vector<Rect> m_lastChanged;
    std::vector<Underlay> m_underlays;
    // The latest used first.
    std::list<Finished> m_finished;
    std::size_t m_finishedPixels = 0;
    std::size_t m_updates = 0;
    // The fingerprints of the areas drawn lately, to tell which come back.
    std::vector<std::size_t> m_seen;
    std::size_t m_nextSeen = 0;
};

}  // namespace engine
