#include "Engine/Scene/Stage.h"

#include <algorithm>
#include <utility>

#include "Engine/Graphics/ImageCache.h"
#include "Engine/Graphics/SoftwareCanvas.h"

namespace engine {
namespace {

constexpr Size kDefaultWindow{1280, 720};
constexpr float kLargestImageSide = 8192;

bool hasChanged = true;

// From points, which count upwards, to pixels, which count downwards.
Paint ontoPixels(const Rect& pixels, float scale) {
    return {{scale, 0, 0, -scale, pixels.x, pixels.top()}};
}

}  // namespace

Stage::Stage() : m_scene(make<Node>(kDefaultWindow)), m_input(*m_scene) {
    m_scene->enter();
    setShownPixels(kDefaultWindow);
}

void Stage::setWindowSize(Size size) {
    m_scene->setSize(size);
    setShownPixels(size);
}

// A picture that the scene shows a pixel a point is as sharp on a screen that shows the scene smaller.
void Stage::setShownPixels(Size pixels) const {
    const Size scene = m_scene->getSize();
    ImageCache::setScreen({std::max(pixels.width, scene.width), std::max(pixels.height, scene.height)});
}

Stage::~Stage() {
    m_scene->exit();
    m_scene->cleanUp();
}

bool Stage::takeChanged() {
    return std::exchange(hasChanged, false);
}

void Stage::markChanged() {
    hasChanged = true;
}

void Stage::render(Canvas& canvas, const Rect& pixels) const {
    // The pictures that this frame's scene asked for are decoded together, before the first of them is drawn.
    ImageCache::getInstance()->decodeWanted();
    canvas.pushClip(pixels);
    m_scene->render(canvas, ontoPixels(pixels, pixels.width / m_scene->getWidth()));
    canvas.popClip();
}

std::shared_ptr<Image> renderToImage(const Node& node, Size size) {
    if (!(size.width >= 1 && size.height >= 1) || std::max(size.width, size.height) > kLargestImageSide) return nullptr;
    // The picture is kept as drawn, so the game's pictures still on their way are read now rather than left out. One
    // from outside that is still decoding may take long, and is left out: who must have it waits for it first.
    ImageCache::getInstance()->decodeWaiting();
    auto image = std::make_shared<Image>(std::lround(size.width), std::lround(size.height));
    SoftwareCanvas canvas(*image);
    node.render(canvas, ontoPixels({{}, image->size()}, 1));
    return image;
}

}  // namespace engine
