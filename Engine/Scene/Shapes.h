#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

// Filled shapes, in the order of adding. Colours keep their alpha.
class DrawNode : public Node {
public:
    // The polygon must be convex.
    void fillPolygon(std::vector<Vec2> corners, Color color);
    void fillRect(const Rect& rect, Color color);
    void fillCircle(Vec2 center, float radius, Color color);
    void drawLine(Vec2 from, Vec2 to, float thickness, Color color);
    void clear();

protected:
    void draw(Canvas& canvas, const Paint& paint) const override;

private:
    struct Polygon {
        std::vector<Vec2> corners;
        Color color;
    };
    std::vector<Polygon> m_polygons;
};

// Shows its children only inside a rectangle of its own space; their buttons take no touch outside it.
class ClipRect : public Node {
public:
    // Clips to the content size, also after it changes.
    explicit ClipRect(Size size = {}) : Node(size) {}
    explicit ClipRect(const Rect& region) : Node(region.size()), m_region(region) {}

    Rect getClipRegion() const { return m_region.value_or(Rect{{}, getSize()}); }
    void setClipRegion(const Rect& region);
    void setClippingEnabled(bool enabled);

protected:
    void renderContent(Canvas& canvas, const Paint& paint) const override;
    bool clipsAway(Vec2 world) const override;

private:
    std::optional<Rect> m_region;
    bool m_isClipping = true;
};

// Shows its children only where the stencil, a node placed in this one's space, draws something.
class ClipStencil : public Node {
public:
    explicit ClipStencil(RefPtr<Node> stencil);
    ~ClipStencil() override;

    Node* getStencil() const { return m_stencil; }

protected:
    void renderContent(Canvas& canvas, const Paint& paint) const override;

private:
    RefPtr<Node> m_stencil;
};

}  // namespace engine
