#pragma once

#include <concepts>
#include <cstdint>
#include <span>

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Transform.h"

namespace engine {

// How one node is drawn: from its own space to the canvas's pixels, with its colour.
struct Paint {
    Transform transform;
    Color color;
    bool isGray = false;

    bool operator==(const Paint&) const = default;
};

// What a canvas that keeps its steps noted of those one drawing put into it, so that the same drawing, made again with
// the same paint, may have them put again rather than made. Only the canvas that wrote it reads it.
struct KeptSteps {
    std::uint64_t list = 0;
    // What the drawer counted as the state of what it draws.
    std::uint64_t version = 0;
    Paint paint;
    Rect clip;
    std::uint32_t firstStep = 0, steps = 0, firstCorner = 0, corners = 0;
};

// A call borrowed for as long as the call that it is handed to.
class DrawCall {
public:
    template <class Draw>
    requires(!std::same_as<Draw, DrawCall>) DrawCall(const Draw& draw)
        : m_draw(&draw), m_call([](const void* d) { (*static_cast<const Draw*>(d))(); }) {}

    void operator()() const { m_call(m_draw); }

private:
    const void* m_draw;
    void (*m_call)(const void*);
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

    // Has `draw` draw. A canvas that keeps its steps may instead put again those that `kept` notes, where the drawing's
    // version and its paint are those they were made with.
    virtual void drawAsBefore(KeptSteps& /*kept*/, std::uint64_t /*version*/, const Paint& /*paint*/, DrawCall draw) {
        draw();
    }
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
