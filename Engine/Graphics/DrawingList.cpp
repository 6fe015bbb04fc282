#include "Engine/Graphics/DrawingList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "Engine/Graphics/ImageCache.h"
#include "Engine/Graphics/SoftwareCanvas.h"

namespace engine {
namespace {

constexpr std::uint32_t kOpaqueBlack = 0xff000000;
// Filtering and rounding to whole pixels may touch this much beyond a picture's exact outline.
constexpr float kBleed = 2;
// How far ahead a list is searched for the step that follows what was added or removed.
constexpr std::size_t kLookAhead = 16;
// Drawing one more rectangle again costs about as much as this many pixels more in one.
constexpr float kPixelsPerArea = 1024;
constexpr std::size_t kMostAreas = 8;
// Keeping the pixels under a change pays where the area is small, as around a turning picture.
constexpr float kMostKeptPixels = 256 * 256;
// Bounds on the finished areas kept, and on the fingerprints remembered to find those that come back.
constexpr std::size_t kMostFinishedPixels = 1 << 20;
constexpr std::size_t kFingerprintsSeen = 256;
// A finished area not drawn for this many updates is let go, with the pictures it holds.
constexpr std::size_t kUpdatesFinishedKept = 300;
constexpr std::size_t kCacheLine = 64;
constexpr int kRowsFetchedAhead = 4;

std::size_t mixed(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2));
}

template <class... Values>
std::size_t mixed(std::size_t seed, float first, Values... rest) {
    seed = mixed(seed, std::bit_cast<std::uint32_t>(first));
    if constexpr (sizeof...(rest) > 0) seed = mixed(seed, rest...);
    return seed;
}

Rect intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const float right = std::min(a.right(), b.right()), bottom = std::min(a.top(), b.top());
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

Rect unite(const Rect& a, const Rect& b) {
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - top};
}

Rect grown(const Rect& rect, float by = kBleed) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

float areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

// The smallest rectangle of whole pixels around it.
Rect outwards(const Rect& rect) {
    const float left = std::floor(rect.x), top = std::floor(rect.y);
    return {left, top, std::ceil(rect.right()) - left, std::ceil(rect.top()) - top};
}

// Rectangles of pixels to draw again. Two are joined where one around both costs less to draw again than the two
// apart, so that those kept never overlap.
class Damage {
public:
    void add(Rect area) {
        for (auto other = m_areas.begin(); other != m_areas.end();) {
            if (area.intersects(*other) || waste(area, *other) <= kPixelsPerArea) {
                area = unite(area, *other);
                m_areas.erase(other);
                other = m_areas.begin();
            } else {
                ++other;
            }
        }
        m_areas.push_back(area);
        if (m_areas.size() > kMostAreas) joinCheapestPair();
    }

    std::vector<Rect> areas() && { return std::move(m_areas); }

private:
    static float waste(const Rect& a, const Rect& b) { return areaOf(unite(a, b)) - areaOf(a) - areaOf(b); }

    void joinCheapestPair() {
        std::size_t first = 0, second = 1;
        for (std::size_t i = 0; i < m_areas.size(); ++i) {
            for (std::size_t j = i + 1; j < m_areas.size(); ++j) {
                if (waste(m_areas[i], m_areas[j]) < waste(m_areas[first], m_areas[second])) first = i, second = j;
            }
        }
        const Rect both = unite(m_areas[first], m_areas[second]);
        m_areas.erase(m_areas.begin() + static_cast<std::ptrdiff_t>(second));
        m_areas.erase(m_areas.begin() + static_cast<std::ptrdiff_t>(first));
        add(both);
    }

    std::vector<Rect> m_areas;
};

// The part of a frame that is not wholly clear, in its pixels from its top left: a box, and a disc about its middle.
struct Outline {
    Rect area;
    Rect box;
    float radius = 0;
    // No pixel of it is in the least clear.
    bool isOpaque = false;
};

Outline outlineOf(const Image& image, const Rect& area) {
    const int left = std::clamp<int>(area.x, 0, image.width), top = std::clamp<int>(area.y, 0, image.height);
    const int right = std::clamp<int>(area.right(), left, image.width);
    const int bottom = std::clamp<int>(area.top(), top, image.height);
    const float middleX = area.width / 2, middleY = area.height / 2;
    int first = right, last = left - 1, upper = bottom, lower = top - 1;
    float farthest = 0;
    bool isOpaque = left == area.x && top == area.y && right == area.right() && bottom == area.top();
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* row = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
        isOpaque =
            isOpaque && std::all_of(row + left, row + right, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
        int from = left, to = right - 1;
        while (from < right && (row[from] >> 24) == 0) ++from;
        if (from == right) continue;
        while ((row[to] >> 24) == 0) --to;
        first = std::min(first, from), last = std::max(last, to);
        upper = std::min(upper, y), lower = y;
        // The corners farthest from the middle are those of the row's outermost pixels.
        const float dy = std::max(std::abs(y - area.y - middleY), std::abs(y + 1 - area.y - middleY));
        const float dx = std::max(std::abs(from - area.x - middleX), std::abs(to + 1 - area.x - middleX));
        farthest = std::max(farthest, dx * dx + dy * dy);
    }
    if (last < first) return {area, {}, 0};
    return {area,
            {first - area.x, upper - area.y, last + 1.0f - first, lower + 1.0f - upper},
            std::sqrt(farthest),
            isOpaque};
}

// Kept with the image, for each of its frames that was seen to change.
template <class Frame>
const Outline& outlineOf(const Frame& frame) {
    using Outlines = std::vector<Outline>;
    auto& cache = frame.image->outlineCache;
    if (!cache) cache = std::make_shared<Outlines>();
    auto& outlines = *static_cast<Outlines*>(cache.get());
    const auto found = std::ranges::find(outlines, frame.area, &Outline::area);
    if (found != outlines.end()) return *found;
    return outlines.emplace_back(outlineOf(*frame.image, frame.area));
}

std::uint64_t listsMade = 0;

}  // namespace

DrawingList::DrawingList(Size pixels, DrawingList* earlier) : m_id(++listsMade), m_bounds({}, pixels) {
    if (earlier && earlier->m_bounds == m_bounds) {
        m_earlier = earlier;
        m_earlierId = earlier->m_id;
    }
}

void DrawingList::add(Step step) {
    step.reach = intersection(step.reach, clip());
    m_steps.push_back(std::move(step));
}

void DrawingList::drawAsBefore(KeptSteps& kept, std::uint64_t version, const Paint& paint, DrawCall draw) {
    // The steps of a drawing follow from what it draws, its paint and the clip around it. Clips and masked groups that
    // it opens it closes, so the indices that its steps hold move with them.
    if (m_earlier && kept.list == m_earlier->m_id && kept.version == version && kept.paint == paint &&
        kept.clip == clip()) {
        return copyFromEarlier(kept);
    }
    const auto firstStep = m_steps.size(), firstCorner = m_corners.size();
    const auto leftOut = m_undecodedLeftOut;
    draw();
    kept = {.list = m_undecodedLeftOut == leftOut ? m_id : 0,
            .version = version,
            .paint = paint,
            .clip = clip(),
            .firstStep = static_cast<std::uint32_t>(firstStep),
            .steps = static_cast<std::uint32_t>(m_steps.size() - firstStep),
            .firstCorner = static_cast<std::uint32_t>(firstCorner),
            .corners = static_cast<std::uint32_t>(m_corners.size() - firstCorner)};
}

void DrawingList::copyFromEarlier(KeptSteps& kept) {
    auto& earlier = *m_earlier;
    const auto stepShift = static_cast<std::ptrdiff_t>(m_steps.size()) - kept.firstStep;
    const auto cornerShift = static_cast<std::ptrdiff_t>(m_corners.size()) - kept.firstCorner;
    const auto steps = std::span(earlier.m_steps).subspan(kept.firstStep, kept.steps);
    if (!m_copied.empty() && m_copied.back().mine + m_copied.back().count == m_steps.size() &&
        m_copied.back().theirs + m_copied.back().count == kept.firstStep) {
        m_copied.back().count += kept.steps;
    } else if (kept.steps > 0) {
        m_copied.push_back({m_steps.size(), kept.firstStep, kept.steps});
    }
    // Taking over the picture spares a count of its holders, which lies far from everything else a frame touches.
    for (Step& step : steps) {
        ImagePtr held = std::move(step.frame.held);
        Step& copy = m_steps.emplace_back(step);
        copy.frame.held = std::move(held);
        if (copy.kind == Kind::Polygon) copy.firstCorner += cornerShift;
        if (copy.clipEnd != 0) copy.clipEnd += stepShift;
    }
    const auto corners = std::span(earlier.m_corners).subspan(kept.firstCorner, kept.corners);
    m_corners.insert(m_corners.end(), corners.begin(), corners.end());
    m_copiedSteps += kept.steps;
    kept.list = m_id;
    kept.firstStep += stepShift;
    kept.firstCorner += cornerShift;
}

bool DrawingList::hasSameStepsAs(const DrawingList& other) const {
    const auto same = [](const Step& a, const Step& b) {
        return a.kind == b.kind && a.frame.held == b.frame.held && a.frame.image == b.frame.image &&
               a.frame.area == b.frame.area && a.target == b.target && a.paint == b.paint && a.placed == b.placed &&
               a.firstCorner == b.firstCorner && a.corners == b.corners && a.reach == b.reach && a.clipEnd == b.clipEnd;
    };
    return m_bounds == other.m_bounds && m_corners == other.m_corners &&
           std::ranges::equal(m_steps, other.m_steps, same);
}

void DrawingList::drawFrame(const SpriteFrame& frame, const Rect& target, const Paint& paint) {
    if (!frame || frame.area.isEmpty() || paint.color.a == 0) return;
    // A picture asked for while the scene is drawn is shown at once, as a software canvas shows it.
    if (!frame.image->isDecoded()) ImageCache::getInstance()->decodeWanted();
    if (!frame.image->isDecoded()) {
        ++m_undecodedLeftOut;
        return;
    }
    const Transform placed = placedOnPixels(target, paint.transform);
    Rect outline = paint.transform.boundsOf(target);
    if (!placed.isAxisAligned()) {
        // A turned picture fades out over half a pixel of its own past its edges: many pixels of the canvas where it
        // is enlarged far.
        const Size size = frame.area.size();
        const Transform map = paint.transform * Transform{target.width / size.width,    0,        0,
                                                          -target.height / size.height, target.x, target.top()};
        outline = map.boundsOf({-1, -1, size.width + 2, size.height + 2});
    }
    add({.kind = Kind::Frame,
         .frame = {frame.image, frame.image.get(), frame.area},
         .target = target,
         .paint = paint,
         .placed = placed,
         .reach = grown(outline)});
}

void DrawingList::fillPolygon(std::span<const Vec2> corners, const Paint& paint) {
    if (paint.color.a == 0 || corners.empty()) return;
    Rect outline{paint.transform(corners.front()), Size{}};
    for (const Vec2 corner : corners) outline = unite(outline, Rect{paint.transform(corner), Size{0.001f, 0.001f}});
    add({.kind = Kind::Polygon,
         .paint = paint,
         .firstCorner = m_corners.size(),
         .corners = corners.size(),
         .reach = grown(outline)});
    m_corners.insert(m_corners.end(), corners.begin(), corners.end());
}

void DrawingList::pushClip(const Rect& pixels) {
    m_openClips.emplace_back(m_steps.size(), m_openGroups);
    add({.kind = Kind::PushClip, .target = pixels, .reach = grown(pixels)});
    m_clips.push_back(intersection(m_clips.empty() ? m_bounds : m_clips.back(), grown(pixels)));
}

void DrawingList::popClip() {
    if (!m_openClips.empty()) {
        const auto [push, groups] = m_openClips.back();
        m_openClips.pop_back();
        if (groups == m_openGroups) m_steps[push].clipEnd = m_steps.size();
    }
    add({.kind = Kind::PopClip, .reach = m_bounds});
    if (!m_clips.empty()) m_clips.pop_back();
}

void DrawingList::beginMasked() {
    ++m_openGroups;
    add({.kind = Kind::BeginMasked, .reach = m_bounds});
}

void DrawingList::beginMask() {
    add({.kind = Kind::BeginMask, .reach = m_bounds});
}

void DrawingList::endMasked() {
    --m_openGroups;
    add({.kind = Kind::EndMasked, .reach = m_bounds});
}

std::vector<std::size_t> DrawingList::stepsWithin(const Rect& within) const {
    // A step's reach holds every pixel that it may touch, so one that misses the area is clipped away whole.
    const auto misses = [&](const Rect& reach) {
        return reach.right() <= within.x || reach.x >= within.right() || reach.top() <= within.y ||
               reach.y >= within.top();
    };
    std::vector<std::size_t> steps;
    for (std::size_t i = 0; i < m_steps.size(); ++i) {
        const Step& step = m_steps[i];
        if (misses(step.reach)) {
            if (step.kind == Kind::Frame || step.kind == Kind::Polygon) continue;
            if (step.kind == Kind::PushClip && step.clipEnd > i) {
                i = step.clipEnd;
                continue;
            }
        }
        steps.push_back(i);
    }
    return steps;
}

void DrawingList::play(Canvas& canvas, const Step& step) const {
    switch (step.kind) {
        case Kind::Frame:
            canvas.drawFrame(SpriteFrame(step.frame.held, step.frame.area), step.target, step.paint);
            break;
        case Kind::Polygon:
            canvas.fillPolygon(std::span(m_corners).subspan(step.firstCorner, step.corners), step.paint);
            break;
        case Kind::PushClip: canvas.pushClip(step.target); break;
        case Kind::PopClip: canvas.popClip(); break;
        case Kind::BeginMasked: canvas.beginMasked(); break;
        case Kind::BeginMask: canvas.beginMask(); break;
        case Kind::EndMasked: canvas.endMasked(); break;
    }
}

void DrawingList::replay(Canvas& canvas, const Rect& within) const {
    for (const std::size_t step : stepsWithin(within)) play(canvas, m_steps[step]);
}

bool DrawingList::isSame(const Step& step, const DrawingList& other, const Step& theirs) const {
    return isSame(step, m_corners, theirs, other.m_corners);
}

bool DrawingList::isSame(const Step& step, std::span<const Vec2> corners, const Step& theirs,
                         std::span<const Vec2> theirCorners) {
    if (step.kind != theirs.kind) return false;
    // A picture moved by less than a pixel may land where it was.
    if (step.kind == Kind::Frame) {
        return step.frame.image == theirs.frame.image && step.frame.area == theirs.frame.area &&
               step.paint.color == theirs.paint.color && step.paint.isGray == theirs.paint.isGray &&
               step.placed == theirs.placed;
    }
    if (step.reach != theirs.reach) return false;
    switch (step.kind) {
        case Kind::Polygon:
            return step.paint == theirs.paint &&
                   std::ranges::equal(corners.subspan(step.firstCorner, step.corners),
                                      theirCorners.subspan(theirs.firstCorner, theirs.corners));
        case Kind::PushClip: return step.target == theirs.target;
        default: return true;
    }
}

std::size_t DrawingList::fingerprintOf(const Step& step) const {
    std::size_t seed =
        mixed(static_cast<std::size_t>(step.kind), step.reach.x, step.reach.y, step.reach.width, step.reach.height);
    switch (step.kind) {
        case Kind::Frame:
            seed = mixed(seed, reinterpret_cast<std::uintptr_t>(step.frame.image));
            seed = mixed(seed, step.frame.area.x, step.frame.area.y, step.frame.area.width, step.frame.area.height);
            seed = mixed(seed, step.placed.xx, step.placed.yx, step.placed.xy, step.placed.yy, step.placed.dx,
                         step.placed.dy);
            return mixed(seed, std::bit_cast<std::uint32_t>(step.paint.color) + step.paint.isGray);
        case Kind::Polygon:
            for (const Vec2 corner : std::span(m_corners).subspan(step.firstCorner, step.corners)) {
                seed = mixed(seed, corner.x, corner.y);
            }
            return mixed(seed, std::bit_cast<std::uint32_t>(step.paint.color) + step.paint.isGray);
        case Kind::PushClip: return mixed(seed, step.target.x, step.target.y, step.target.width, step.target.height);
        default: return seed;
    }
}

bool DrawingList::coversOpaquely(std::span<const std::size_t> steps, const Rect& area) const {
    const auto isWhole = [](float value) { return value == std::floor(value); };
    const auto holds = [](const Rect& outer, const Rect& inner) {
        return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() && outer.top() >= inner.top();
    };
    for (const std::size_t index : steps) {
        const Step& step = m_steps[index];
        if (step.kind == Kind::PushClip && holds(step.target, area)) continue;
        if (step.kind != Kind::Frame) return false;
        // Drawn as it is, pixel for pixel, an opaque picture replaces the pixels it lands on.
        const Transform& placed = step.placed;
        const Rect& frame = step.frame.area;
        const bool isAsItIs = step.paint.color == Colors::White && !step.paint.isGray;
        const bool landsPixelForPixel = placed.xx == frame.width && placed.yy == frame.height && placed.xy == 0 &&
                                        placed.yx == 0 && isWhole(placed.dx) && isWhole(placed.dy) &&
                                        isWhole(frame.x) && isWhole(frame.y) && isWhole(frame.width) &&
                                        isWhole(frame.height);
        return isAsItIs && landsPixelForPixel && holds({placed.dx, placed.dy, frame.width, frame.height}, area) &&
               outlineOf(step.frame).isOpaque;
    }
    return false;
}

Rect DrawingList::damageOf(const Step& step) {
    if (step.kind != Kind::Frame || step.reach.isEmpty()) return step.reach;
    const Outline& outline = outlineOf(step.frame);
    if (outline.box.isEmpty()) return {};
    // From the frame's pixels, counted from its top left, to the canvas's.
    const Rect& target = step.target;
    const Size size = step.frame.size();
    const Transform map = step.paint.transform * Transform{target.width / size.width,    0,        0,
                                                           -target.height / size.height, target.x, target.top()};
    // Filtering reaches one pixel of the frame beyond what it shows.
    const Rect box = map.boundsOf(grown(outline.box, 1));
    const float radius = outline.radius + 1;
    const Vec2 middle = map({size.width / 2, size.height / 2});
    const float across = radius * std::hypot(map.xx, map.xy), down = radius * std::hypot(map.yx, map.yy);
    const Rect disc{middle.x - across, middle.y - down, 2 * across, 2 * down};
    return intersection(step.reach, grown(intersection(box, disc)));
}

std::vector<Rect> DrawingList::differenceFrom(const DrawingList& earlier) const {
    if (m_bounds != earlier.m_bounds) return {m_bounds};
    // Steps are matched in order; after a mismatch the nearest match ahead in either list is taken, so that what was
    // added or removed does not make everything after it count as changed.
    Damage changed;
    const auto note = [&](const Step& step) {
        const Rect area = intersection(outwards(damageOf(step)), m_bounds);
        if (!area.isEmpty()) changed.add(area);
    };
    const std::size_t mine = m_steps.size(), theirs = earlier.m_steps.size();
    const auto same = [&](std::size_t i, std::size_t j) {
        return i < mine && j < theirs && isSame(m_steps[i], earlier, earlier.m_steps[j]);
    };
    // Steps copied from the earlier list match theirs, and are passed over whole where the walk meets them in step.
    const std::span<const Copied> copied = earlier.m_id == m_earlierId ? std::span(m_copied) : std::span<Copied>();
    auto nextCopied = copied.begin();
    for (std::size_t i = 0, j = 0; i < mine || j < theirs;) {
        while (nextCopied != copied.end() && nextCopied->mine < i) ++nextCopied;
        if (nextCopied != copied.end() && nextCopied->mine == i && nextCopied->theirs == j) {
            i += nextCopied->count, j += nextCopied->count;
            continue;
        }
        if (same(i, j)) {
            ++i, ++j;
            continue;
        }
        std::size_t skip = 1;
        while (skip <= kLookAhead && !same(i, j + skip) && !same(i + skip, j)) ++skip;
        const bool removed = skip <= kLookAhead && same(i, j + skip);
        const bool added = skip <= kLookAhead && !removed;
        const std::size_t myEnd = std::min(mine, i + (removed ? 0 : added ? skip : 1));
        const std::size_t theirEnd = std::min(theirs, j + (added ? 0 : removed ? skip : 1));
        for (; i < myEnd; ++i) note(m_steps[i]);
        for (; j < theirEnd; ++j) note(earlier.m_steps[j]);
    }
    return std::move(changed).areas();
}

std::vector<Rect> KeptPicture::update(Size pixels, const std::function<void(Canvas&)>& draw) {
    if (m_image.size() != pixels) {
        m_image = Image(std::lround(pixels.width), std::lround(pixels.height));
        forget();
    }
    DrawingList next(m_image.size(), m_shown ? &*m_shown : nullptr);
    if (m_shown) {
        next.m_steps.reserve(m_shown->m_steps.size());
        next.m_corners.reserve(m_shown->m_corners.size());
    }
    draw(next);
    next.m_earlier = nullptr;
    auto changed = m_shown ? next.differenceFrom(*m_shown) : std::vector{Rect({}, m_image.size())};
    const std::optional<DrawingList> earlier = std::exchange(m_shown, std::move(next));

    std::vector<Underlay> kept;
    if (!changed.empty()) {
        SoftwareCanvas canvas(m_image);
        for (const Rect& area : changed) {
            const bool changedBefore = std::ranges::find(m_lastChanged, area) != m_lastChanged.end();
            drawAgain(canvas, area, earlier ? &*earlier : nullptr, changedBefore, kept);
        }
    }
    m_underlays = std::move(kept);
    m_lastChanged = changed;
    ++m_updates;
    while (!m_finished.empty() && m_finished.back().lastUsed + kUpdatesFinishedKept < m_updates) {
        m_finishedPixels -= m_finished.back().pixels.size();
        m_finished.pop_back();
    }
    return changed;
}

const KeptPicture::Finished* KeptPicture::finished(const Rect& area, std::size_t fingerprint,
                                                   std::span<const std::size_t> steps) {
    const DrawingList& list = *m_shown;
    const auto matches = [&](const Finished& done) {
        if (done.fingerprint != fingerprint || done.area != area || done.steps.size() != steps.size()) return false;
        for (std::size_t k = 0; k < steps.size(); ++k) {
            if (!DrawingList::isSame(list.m_steps[steps[k]], list.m_corners, done.steps[k], done.corners)) return false;
        }
        return true;
    };
    const auto found = std::ranges::find_if(m_finished, matches);
    if (found == m_finished.end()) return nullptr;
    m_finished.splice(m_finished.begin(), m_finished, found);
    m_finished.front().lastUsed = m_updates;
    return &m_finished.front();
}

void KeptPicture::keepFinished(const Rect& area, std::size_t fingerprint, std::span<const std::size_t> steps) {
    const DrawingList& list = *m_shown;
    Finished done{.area = area, .fingerprint = fingerprint, .lastUsed = m_updates};
    for (const std::size_t index : steps) {
        auto& step = done.steps.emplace_back(list.m_steps[index]);
        const auto corners = std::span(list.m_corners).subspan(step.firstCorner, step.corners);
        step.firstCorner = done.corners.size();
        done.corners.insert(done.corners.end(), corners.begin(), corners.end());
    }
    copyOut(area, done.pixels);
    m_finishedPixels += done.pixels.size();
    m_finished.push_front(std::move(done));
    while (m_finishedPixels > kMostFinishedPixels) {
        m_finishedPixels -= m_finished.back().pixels.size();
        m_finished.pop_back();
    }
}

void KeptPicture::drawAgain(Canvas& canvas, const Rect& area, const DrawingList* earlier, bool changedBefore,
                            std::vector<Underlay>& kept) {
    using Kind = DrawingList::Kind;
    const DrawingList& list = *m_shown;
    const auto steps = list.stepsWithin(area);
    // How many of the steps within the area draw as those of the frame before did.
    std::size_t same = 0;
    if (earlier) {
        const auto theirs = earlier->stepsWithin(area);
        while (same < steps.size() && same < theirs.size() &&
               list.isSame(list.m_steps[steps[same]], *earlier, earlier->m_steps[theirs[same]])) {
            ++same;
        }
    }
    // Pixels can be kept only where no masked group is open, as the group's own are not yet in the picture.
    std::size_t cut = 0;
    for (std::size_t k = 0, open = 0; k <= same; ++k) {
        if (open == 0) cut = k;
        if (k == same) break;
        const Kind kind = list.m_steps[steps[k]].kind;
        if (kind == Kind::BeginMasked) ++open;
        if (kind == Kind::EndMasked && open > 0) --open;
    }

    const auto found = std::ranges::find(m_underlays, area, &Underlay::area);
    // The same steps within the same area leave the same pixels.
    const bool mayKeepFinished = changedBefore && area.width * area.height <= kMostKeptPixels;
    std::size_t fingerprint = 0;
    if (mayKeepFinished) {
        fingerprint = mixed(0, area.x, area.y, area.width, area.height);
        for (const std::size_t index : steps) fingerprint = mixed(fingerprint, list.fingerprintOf(list.m_steps[index]));
        if (const Finished* done = finished(area, fingerprint, steps)) {
            copyIn(area, done->pixels);
            if (found != m_underlays.end() && found->steps <= same) kept.push_back(std::move(*found));
            return;
        }
    }
    std::size_t start = 0;
    Underlay* underlay = nullptr;
    if (found != m_underlays.end() && found->steps <= same) {
        copyIn(area, found->pixels);
        start = found->steps;
        underlay = &kept.emplace_back(std::move(*found));
    } else if (!list.coversOpaquely(steps, area)) {
        const int left = static_cast<int>(area.x), top = static_cast<int>(area.y);
        const int right = static_cast<int>(area.right()), bottom = static_cast<int>(area.top());
        for (int row = top; row < bottom; ++row) {
            fillPixels(m_image.pixels.data() + static_cast<std::ptrdiff_t>(row) * m_image.width + left, right - left,
                       kOpaqueBlack);
        }
    }
    // Kept only for an area drawn again frame after frame, as keeping costs a copy of its pixels.
    const bool keeps = changedBefore && cut > start && area.width * area.height <= kMostKeptPixels;
    const auto keep = [&] {
        if (!underlay) underlay = &kept.emplace_back(Underlay{.area = area});
        underlay->steps = cut;
        copyOut(area, underlay->pixels);
    };

    canvas.pushClip(area);
    for (std::size_t k = 0; k < steps.size(); ++k) {
        if (keeps && k == cut) keep();
        const auto& step = list.m_steps[steps[k]];
        // Under the kept pixels only the clips are needed, for what is drawn above them.
        if (k < start && step.kind != Kind::PushClip && step.kind != Kind::PopClip) continue;
        list.play(canvas, step);
    }
    if (keeps && cut == steps.size()) keep();
    canvas.popClip();
    if (mayKeepFinished) {
        if (std::ranges::find(m_seen, fingerprint) != m_seen.end()) {
            keepFinished(area, fingerprint, steps);
        } else if (m_seen.size() < kFingerprintsSeen) {
            m_seen.push_back(fingerprint);
        } else {
            m_seen[m_nextSeen++ % kFingerprintsSeen] = fingerprint;
        }
    }
}

void KeptPicture::copyOut(const Rect& area, std::vector<std::uint32_t>& pixels) const {
    const int left = static_cast<int>(area.x), top = static_cast<int>(area.y);
    const int width = static_cast<int>(area.width), height = static_cast<int>(area.height);
    pixels.resize(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        const auto first = m_image.pixels.begin() + static_cast<std::ptrdiff_t>(top + row) * m_image.width + left;
        std::copy(first, first + width, pixels.begin() + static_cast<std::ptrdiff_t>(row) * width);
    }
}

void KeptPicture::copyIn(const Rect& area, const std::vector<std::uint32_t>& pixels) {
    const int left = static_cast<int>(area.x), top = static_cast<int>(area.y);
    const int width = static_cast<int>(area.width), height = static_cast<int>(area.height);
    const auto rowAt = [&](int row) {
        return m_image.pixels.data() + static_cast<std::ptrdiff_t>(top + row) * m_image.width + left;
    };
    // A frame later the picture's rows have left the caches, and rows a whole picture apart are not fetched ahead by
    // themselves: asking for them a few rows early lets their fetches overlap rather than wait one after another.
    const auto fetchAhead = [&](int row) {
        if (row >= height) return;
        const auto* bytes = reinterpret_cast<const char*>(rowAt(row));
        for (std::size_t at = 0; at < width * sizeof(std::uint32_t); at += kCacheLine)
            __builtin_prefetch(bytes + at, 1);
        __builtin_prefetch(bytes + width * sizeof(std::uint32_t) - 1, 1);
    };
    for (int row = 0; row < kRowsFetchedAhead; ++row) fetchAhead(row);
    for (int row = 0; row < height; ++row) {
        fetchAhead(row + kRowsFetchedAhead);
        const auto first = pixels.begin() + static_cast<std::ptrdiff_t>(row) * width;
        std::copy(first, first + width, rowAt(row));
    }
}

}  // namespace engine
