#pragma once

#include <vector>

#include "Engine/Graphics/Canvas.h"

struct _cairo;

namespace engine {

// The library's drawing on an image, which is kept with the image from one canvas to the next.
struct KeptDrawing;

// Where the software canvas draws a picture stretched over `target`, a rectangle of the space that `transform` leads
// from: from the unit square, with the picture's top left at (0, 0), to the pixels. Two pictures placed alike are drawn
// alike.
Transform placedOnPixels(const Rect& target, const Transform& transform);

// Draws into an image with the processor. Upright pictures land on whole pixels, and shrunken or tinted copies are kept
// with their image, so that most of a frame is plain copying, which skips the library's setting up of a drawing. Turned
// pictures are filtered by a sampler of its own, which weighs the four channels of a pixel at once.
class SoftwareCanvas : public Canvas {
public:
    explicit SoftwareCanvas(Image& target);
    ~SoftwareCanvas() override;

    void drawFrame(const SpriteFrame& frame, const Rect& target, const Paint& paint) override;
    void fillPolygon(std::span<const Vec2> corners, const Paint& paint) override;
    void pushClip(const Rect& pixels) override;
    void popClip() override;
    void beginMasked() override;
    void beginMask() override;
    void endMasked() override;

private:
    // Whether a picture placed so is drawn by the canvas's own sampler rather than the library's.
    bool isTurnedHere(const Transform& map) const;
    // Draws a picture scaled upright as the library would, without its setting up of a drawing; false for any other.
    bool scaleUpright(const SpriteFrame& source, const Transform& map);
    // Composes a picture that lands pixel for pixel straight onto the image, as the library would blend it.
    void compose(const SpriteFrame& source, const Transform& map, std::uint8_t alpha);

    _cairo* context() const;

    Image& m_target;
    // Masked groups open, each with pixels of its own until it ends.
    int m_openGroups = 0;
    // The clipped part of the image: what lies outside it is not drawn at all.
    Rect m_bounds;
    std::vector<Rect> m_outerBounds;
    std::unique_ptr<KeptDrawing> m_drawing;
};

}  // namespace engine
