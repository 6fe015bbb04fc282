#include "Engine/Graphics/DrawingList.h"

#include <algorithm>

#include "Engine/Graphics/SoftwareCanvas.h"

namespace engine {
namespace {

constexpr std::uint32_t kOpaqueBlack = 0xff000000;
// Filtering and rounding to whole pixels may touch this much beyond a picture's exact outline.
constexpr float kBleed = 2;
// How far ahead a list is searched for the step that follows what was added or removed.
constexpr std::size_t kLookAhead = 16;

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

Rect grown(const Rect& rect) {
    return {rect.x - kBleed, rect.y - kBleed, rect.width + 2 * kBleed, rect.height + 2 * kBleed};
}

// The smallest rectangle of whole pixels around it.
Rect outwards(const Rect& rect) {
    const float left = std::floor(rect.x), top = std::floor(rect.y);
    return {left, top, std::ceil(rect.right()) - left, std::ceil(rect.top()) - top};
}

bool operator==(const Paint& a, const Paint& b) {
    const Transform &p = a.transform, &q = b.transform;
    return p.xx == q.xx && p.yx == q.yx && p.xy == q.xy && p.yy == q.yy && p.dx == q.dx && p.dy == q.dy &&
           a.color == b.color && a.isGray == b.isGray;
}

}  // namespace

DrawingList::DrawingList(Size pixels) : m_bounds({}, pixels) {}

void DrawingList::add(Step step) {
    step.reach = intersection(step.reach, m_clips.empty() ? m_bounds : m_clips.back());
    m_steps.push_back(std::move(step));
}

void DrawingList::drawFrame(const SpriteFrame& frame, const Rect& target, const Paint& paint) {
    if (!frame || frame.area.isEmpty() || paint.color.a == 0 || !frame.image->isDecoded()) return;
    add({.kind = Kind::Frame,
         .frame = SpriteFrame(frame.image, frame.area),
         .target = target,
         .paint = paint,
         .reach = grown(paint.transform.boundsOf(target))});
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
    add({.kind = Kind::PushClip, .target = pixels, .reach = grown(pixels)});
    m_clips.push_back(intersection(m_clips.empty() ? m_bounds : m_clips.back(), grown(pixels)));
}

void DrawingList::popClip() {
    add({.kind = Kind::PopClip, .reach = m_bounds});
    if (!m_clips.empty()) m_clips.pop_back();
}

void DrawingList::beginMasked() {
    add({.kind = Kind::BeginMasked, .reach = m_bounds});
}

void DrawingList::beginMask() {
    add({.kind = Kind::BeginMask, .reach = m_bounds});
}

void DrawingList::endMasked() {
    add({.kind = Kind::EndMasked, .reach = m_bounds});
}

void DrawingList::replay(Canvas& canvas) const {
    for (const Step& step : m_steps) {
        switch (step.kind) {
            case Kind::Frame: canvas.drawFrame(step.frame, step.target, step.paint); break;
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
}

bool DrawingList::isSame(const Step& step, const DrawingList& other, const Step& theirs) const {
    if (step.kind != theirs.kind || step.reach != theirs.reach) return false;
    switch (step.kind) {
        case Kind::Frame:
            return step.frame.image == theirs.frame.image && step.frame.area == theirs.frame.area &&
                   step.target == theirs.target && step.paint == theirs.paint;
        case Kind::Polygon:
            return step.paint == theirs.paint &&
                   std::ranges::equal(std::span(m_corners).subspan(step.firstCorner, step.corners),
                                      std::span(other.m_corners).subspan(theirs.firstCorner, theirs.corners));
        case Kind::PushClip: return step.target == theirs.target;
        default: return true;
    }
}

std::optional<Rect> DrawingList::differenceFrom(const DrawingList& earlier) const {
    if (m_bounds != earlier.m_bounds) return m_bounds;
    // Steps are matched in order; after a mismatch the nearest match ahead in either list is taken, so that what was
    // added or removed does not make everything after it count as changed.
    Rect changed;
    const std::size_t mine = m_steps.size(), theirs = earlier.m_steps.size();
    const auto same = [&](std::size_t i, std::size_t j) {
        return i < mine && j < theirs && isSame(m_steps[i], earlier, earlier.m_steps[j]);
    };
    for (std::size_t i = 0, j = 0; i < mine || j < theirs;) {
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
        for (; i < myEnd; ++i) changed = unite(changed, m_steps[i].reach);
        for (; j < theirEnd; ++j) changed = unite(changed, earlier.m_steps[j].reach);
    }
    changed = intersection(outwards(changed), m_bounds);
    if (changed.isEmpty()) return std::nullopt;
    return changed;
}

std::optional<Rect> KeptPicture::update(Size pixels, const std::function<void(Canvas&)>& draw) {
    if (m_image.size() != pixels) {
        m_image = Image(std::lround(pixels.width), std::lround(pixels.height));
        m_shown.reset();
    }
    DrawingList next(m_image.size());
    draw(next);
    const auto changed = m_shown ? next.differenceFrom(*m_shown) : Rect({}, m_image.size());
    m_shown = std::move(next);
    if (!changed || changed->isEmpty()) return std::nullopt;

    const int left = static_cast<int>(changed->x), top = static_cast<int>(changed->y);
    const int right = static_cast<int>(changed->right()), bottom = static_cast<int>(changed->top());
    for (int row = top; row < bottom; ++row) {
        const auto first = m_image.pixels.begin() + static_cast<std::ptrdiff_t>(row) * m_image.width;
        std::fill(first + left, first + right, kOpaqueBlack);
    }
    SoftwareCanvas canvas(m_image);
    canvas.pushClip(*changed);
    m_shown->replay(canvas);
    canvas.popClip();
    return changed;
}

}  // namespace engine
