/*
 * Sets up window-sized layers, a layer filled with one colour and a touch area that passes its
 * touches on to callbacks.
 */
#include "Engine/Scene/Layer.h"

#include "Engine/Graphics/Canvas.h"
#include "Engine/Scene/Stage.h"

namespace engine {

Layer::Layer() : Layer(windowSize()) {}

Layer::Layer(Size size) : Node(size) {
    setAnchor(Anchor::Center);
    setIgnoresAnchorForPosition(true);
}

ColorLayer::ColorLayer(Color color) : ColorLayer(color, windowSize()) {}

ColorLayer::ColorLayer(Color color, Size size) : Layer(size) {
    setColor(color);
    // setColor keeps just red, green and blue, so the alpha has to be handed on as opacity.
    setOpacity(color.a);
}

void ColorLayer::draw(Canvas& canvas, const Paint& paint) const {
    const Vec2 corners[] = {{0, 0}, {getWidth(), 0}, {getWidth(), getHeight()}, {0, getHeight()}};
    canvas.fillPolygon(corners, paint);
}

TouchArea::TouchArea(Size size) : Node(size) {
    setTouchEnabled(true);
}

bool TouchArea::onTouchBegan(const Touch& touch) {
    // A refusal leaves the touch to other listeners. An accepted touch is claimed even when
    // onBegan is empty, so the other callbacks still work.
    if (!isShown() || !containsWorldPoint(touch.location)) return false;
    if (onBegan) onBegan(touch);
    return true;
}

void TouchArea::onTouchMoved(const Touch& touch) {
    if (onMoved) onMoved(touch);
}

void TouchArea::onTouchEnded(const Touch& touch) {
    if (onEnded) onEnded(touch);
}

void TouchArea::onTouchCancelled(const Touch& touch) {
    if (onCancelled) onCancelled(touch);
}

}  // namespace engine
