#pragma once

#include "Engine/Graphics/Canvas.h"
#include "Engine/Scene/Node.h"

// The picture that a node draws first, such as the one a label shows: `pictureOf(*label)`.
inline engine::ImagePtr pictureOf(const engine::Node& node) {
    struct FirstPicture final : engine::UnclippedCanvas {
        engine::ImagePtr image;
        void drawFrame(const engine::SpriteFrame& frame, const engine::Rect&, const engine::Paint&) override {
            if (!image) image = frame.image;
        }
        void fillPolygon(std::span<const engine::Vec2>, const engine::Paint&) override {}
    };
    FirstPicture canvas;
    node.render(canvas, {});
    return canvas.image;
}
