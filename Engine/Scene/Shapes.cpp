/*
 * Draws filled polygons and clips children to a rectangle or to the shape of another node.
 * Rectangles, circles and lines all become polygons in one list, which is tinted only when drawn.
 * The clipping nodes wrap the ordinary rendering of their children between paired canvas calls.
 */
#include "Engine/Scene/Shapes.h"

#include <algorithm>

#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Tint.h"

namespace engine {
namespace {

// A canvas that draws nothing and notes how far the drawing reaches.
class Extent : public UnclippedCanvas {
public:
    // Low above high means that nothing was included. Otherwise the box gets a margin of 1 on each
    // side: points (0, 0) and (10, 20) give origin (-1, -1) and size 12 by 22.
    Rect box() const {
        return m_low.x > m_high.x ? Rect{}
                                  : Rect{m_low.x - 1, m_low.y - 1, m_high.x - m_low.x + 2, m_high.y - m_low.y + 2};
    }

    void drawFrame(const SpriteFrame&, const Rect& target, const Paint& paint) override {
        const Rect box = paint.transform.boundsOf(target);
        include(box.origin());
        include({box.right(), box.top()});
    }
    void fillPolygon(std::span<const Vec2> corners, const Paint& paint) override {
        for (const Vec2 corner : corners) include(paint.transform(corner));
    }

private:
    void include(Vec2 point) {
        m_low = {std::min(m_low.x, point.x), std::min(m_low.y, point.y)};
        m_high = {std::max(m_high.x, point.x), std::max(m_high.y, point.y)};
    }

    Vec2 m_low{1e9, 1e9};
    Vec2 m_high{-1e9, -1e9};
};

}  // namespace

void DrawNode::fillPolygon(std::vector<Vec2> corners, Color color) {
    m_polygons.push_back({std::move(corners), color});
    invalidate();
}

void DrawNode::fillRect(const Rect& rect, Color color) {
    fillPolygon({rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}}, color);
}

// Makes 72 corners on the circle, so the edges run slightly inside it: by about 0.1 at radius 100.
void DrawNode::fillCircle(Vec2 center, float radius, Color color) {
    constexpr int kStepDegrees = 5;
    std::vector<Vec2> corners;
    for (int degrees = 0; degrees < 360; degrees += kStepDegrees)
        corners.push_back(center + Transform::rotation(degrees)({radius, 0}));
    fillPolygon(std::move(corners), color);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, float thickness, Color color) {
    // A line without length has no direction, and the division below would be by zero.
    if (from == to) return;
    const Vec2 along = (to - from) / (to - from).length();
    // Half the thickness goes to either side: from (0, 0) to (10, 0) at thickness 4, the corners
    // lie at y -2 and 2. The ends are flat and do not reach past the two points.
    const Vec2 side = Vec2{-along.y, along.x} * (thickness / 2);
    fillPolygon({from - side, to - side, to + side, from + side}, color);
}

void DrawNode::clear() {
    m_polygons.clear();
    invalidate();
}

void DrawNode::draw(Canvas& canvas, const Paint& paint) const {
    for (const auto& [corners, color] : m_polygons) {
        canvas.fillPolygon(corners, {paint.transform, multiplied(color, paint.color), paint.isGray});
    }
}

void ClipRect::setClipRegion(const Rect& region) {
    m_region = region;
    invalidate();
}

void ClipRect::setClippingEnabled(bool enabled) {
    m_isClipping = enabled;
    invalidate();
}

void ClipRect::renderContent(Canvas& canvas, const Paint& paint) const {
    if (m_isClipping) canvas.pushClip(paint.transform.boundsOf(getClipRegion()));
    Node::renderContent(canvas, paint);
    if (m_isClipping) canvas.popClip();
}

bool ClipRect::clipsAway(Vec2 world) const {
    return m_isClipping && !getClipRegion().contains(toNodeSpace(world));
}

ClipStencil::ClipStencil(RefPtr<Node> stencil) : m_stencil(std::move(stencil)) {
    drawsAsItsOwn(m_stencil);
}

ClipStencil::~ClipStencil() {
    // The stencil may outlive this node through other references, so the tie is cut while
    // m_stencil still holds it.
    drawsAsItsOwn(nullptr);
}

void ClipStencil::renderContent(Canvas& canvas, const Paint& paint) const {
    Extent extent;
    // A dry run measures the stencil, so that the masked drawing below is confined to its box.
    // Both passes hand on only the transform, which keeps this node's tint off the stencil.
    m_stencil->render(extent, {paint.transform});

    canvas.pushClip(extent.box());
    canvas.beginMasked();
    Node::renderContent(canvas, paint);
    canvas.beginMask();
    m_stencil->render(canvas, {paint.transform});
    canvas.endMasked();
    canvas.popClip();
}

}  // namespace engine
