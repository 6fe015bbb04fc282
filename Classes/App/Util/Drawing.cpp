/*
 * Builds sprites, labels, frame animations, rounded shapes and QR codes from the engine's parts.
 * The labelled sprites all end in GetLabelSpriteFromSprite(), both animations collect their frames
 * through numberedFrames(), and both rounded shapes take their outline from roundedCorners().
 * GetQRNode() puts the pieces together: a drawn code, a rounded mask over its middle, and the icon
 * inside that mask.
 */
#include "App/Util/Drawing.h"

#include <qrencode.h>

#include "Engine/Core/Format.h"
#include "Engine/Graphics/ImageCache.h"

using namespace engine;

namespace util {
namespace {

constexpr int kCornerSegments = 20;
constexpr float kQrModule = 5;

// Walks the outline corner by corner, turning a point that starts left of each corner's center.
// Each corner covers 90 degrees and includes both ends, so 20 segments give 4 * 21 = 84 points.
// The straight sides come from joining the last point of one corner to the first of the next.
std::vector<Vec2> roundedCorners(Size size, float radius, int segments) {
    const Vec2 centers[] = {{radius, size.height - radius},
                            {size.width - radius, size.height - radius},
                            {size.width - radius, radius},
                            {radius, radius}};
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= segments; ++step) {
            // Step 10 of 20 in corner 1 is 90 + 45 = 135 degrees. With zero segments the divisor
            // becomes 1, and each corner gives a single point.
            const float degrees = 90.0f * corner + 90.0f * step / std::max(1, segments);
            points.push_back(centers[corner] + Transform::rotation(degrees)({-radius, 0}));
        }
    }
    return points;
}

std::vector<SpriteFrame> numberedFrames(const std::string& prefix, int first, int count,
                                        SpriteFrame (*frameNamed)(const std::string&)) {
    std::vector<SpriteFrame> frames;
    for (int number = first; number < first + count; ++number) {
        // A missing number is skipped, so the list can be shorter than the count. First 1 and
        // count 3 ask for numbers 1, 2 and 3.
        if (auto frame = frameNamed(engine::format("%s%d.png", prefix, number))) frames.push_back(std::move(frame));
    }
    return frames;
}

RefPtr<DrawNode> drawModules(const QRcode& code, float side) {
    auto modules = make<DrawNode>();
    modules->fillRect({0, 0, side, side}, Colors::White);
    for (int i = 0; i < code.width * code.width; ++i) {
        const int row = i / code.width, column = i % code.width;
        // The library stores one byte per module, row by row, and its lowest bit means black. The
        // offsets leave a white margin one module wide: at width 21 the side is 115, and row 0
        // spans y from 105 to 110, as y grows upward.
        if (code.data[i] & 1)
            modules->fillRect({kQrModule * (column + 1), side - kQrModule * (row + 2), kQrModule, kQrModule},
                              Colors::Black);
    }
    return modules;
}

}  // namespace

RefPtr<Sprite> GetSpriteFromFile(const std::string& path) {
    return sprite(path);
}

RefPtr<Label> GetLabel(float fontSize, const std::string& text) {
    return label(text, fontSize);
}

RefPtr<Label> GetLabelBMFont(const std::string& fontFile, const std::string& text, float kerning) {
    return bitmapLabel(text, fontFile, kerning);
}

SpriteFrame GetFrameFromFile(const std::string& path) {
    // require() is called only for a path that find() knows; otherwise the frame is empty.
    return ImageCache::getInstance()->find(path) ? ImageCache::getInstance()->require(path) : SpriteFrame{};
}

SpriteFrame GetFrameFromPlist(const std::string& name) {
    return ImageCache::getInstance()->findFrame(name);
}

RefPtr<Sprite> GetSpriteFromPlist(const std::string& name) {
    const auto frame = GetFrameFromPlist(name);
    return frame ? make<Sprite>(frame) : nullptr;
}

RefPtr<Sprite> GetLabelSpriteFromSprite(const std::string& text, float fontSize, RefPtr<Sprite> sprite, float yOffset) {
    // A null sprite, as GetSpriteFromPlist() gives for a missing frame, comes back as null without
    // a label.
    if (sprite) sprite->add(GetLabel(fontSize, text), {.at = sprite->getCenter() + Vec2{0, yOffset}});
    return sprite;
}

RefPtr<Sprite> GetLabelSpriteFromFile(const std::string& text, float fontSize, const std::string& path, float yOffset) {
    return GetLabelSpriteFromSprite(text, fontSize, GetSpriteFromFile(path), yOffset);
}

RefPtr<Sprite> GetLabelSpriteFromPlist(const std::string& text, float fontSize, const std::string& name,
                                       float yOffset) {
    return GetLabelSpriteFromSprite(text, fontSize, GetSpriteFromPlist(name), yOffset);
}

Rect GetNodeWorldRect(const Node& node, Size size) {
    // The rectangle starts at the node's own origin, and its size is the caller's, not the node's.
    return node.toWorld().boundsOf({{}, size});
}

Action GetAnimationFromFile(const std::string& prefix, int count, float delay, int start) {
    return act::animate(numberedFrames(prefix, start, count, GetFrameFromFile), delay);
}

Action GetAnimationFromPlist(const std::string& prefix, int count, float delay, int start) {
    // With start 0 and count 3 this asks for frames 1, 2 and 3, where GetAnimationFromFile() asks
    // for 0, 1 and 2.
    return act::animate(numberedFrames(prefix, start + 1, count, GetFrameFromPlist), delay, true);
}

RefPtr<DrawNode> GetRoundRect(float width, float height, float radius, Color color) {
    auto shape = make<DrawNode>();
    shape->fillPolygon(roundedCorners({width, height}, radius, kCornerSegments), color);
    return shape;
}

RefPtr<ClipStencil> drawRoundRect(float size, float radius, int segments) {
    const auto stencil = make<DrawNode>();
    // A radius above half the size would make the corner centers cross. At half the size the
    // square becomes a circle.
    stencil->fillPolygon(roundedCorners({size, size}, std::min(radius, size / 2), segments), Colors::White);
    auto mask = make<ClipStencil>(stencil);
    mask->setSize({size, size});
    return mask;
}

RefPtr<Node> GetQRNode(const std::string& text) {
    // Version 0 lets the library choose the size. Level H is the highest error correction, which
    // matters because the icon hides modules in the middle. The deleter frees the code on either
    // return.
    const std::unique_ptr<QRcode, void (*)(QRcode*)> code(
        QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_H, QR_MODE_8, true), QRcode_free);
    if (!code) return nullptr;

    const float side = kQrModule * (code->width + 2);
    auto node = make<Node>(Size{side, side});
    node->add(drawModules(*code, side));
    // For a side of 115 the mask is 32.2 wide, so its radius is cut from 20 to 16.1.
    auto* mask = node->add(drawRoundRect(0.28f * side, 20, 200), {.at = node->getCenter(), .anchor = Anchor::Center});
    const auto icon = sprite("icon/icon_app.png");
    // The icon is scaled to 23% of the side, which leaves a rim inside the mask's 28%.
    mask->add(icon, {.at = mask->getCenter(), .scale = 0.23f * side / icon->getWidth()});
    return node;
}

}  // namespace util
