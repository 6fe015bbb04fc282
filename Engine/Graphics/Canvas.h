#pragma once

#include <span>

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Transform.h"

namespace engine {

// How one node is drawn: from its own space to the canvas's pixels, with its colour.
struct Paint {
    Transform transform;
    Color color;
    bool isGray = false;
};

// Something to draw on. Its pixels count from the top left; the paint's transform leads there.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Stretches the frame over `target`, a rectangle of the node's space.
    virtual void drawFrame(const SpriteFrame& frame, const Rect& target, const Paint& paint) = 0;
    // The polygon must be wholly visible from its first corner, as any convex one is.
    virtual void fillPolygon(std::span<const Vec2> corners, const Paint& paint) = 0;

    virtual void pushClip(const Rect& pixels) = 0;
    virtual void popClip() = 0;

    // What is drawn between beginMasked() and beginMask() shows only where something is drawn between beginMask() and
    // endMasked().
    virtual void beginMasked() = 0;
    virtual void beginMask() = 0;
    virtual void endMasked() = 0;
};

// A canvas that follows what is drawn but neither clips nor masks it, as one that measures a scene or lists its
// pictures.
class UnclippedCanvas : public Canvas {
public:
    void pushClip(const Rect&) override {}
    void popClip() override {}
    void beginMasked() override {}
    void beginMask() override {}
    void endMasked() override {}
};

}  // namespace engine
