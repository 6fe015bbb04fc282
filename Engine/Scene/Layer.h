#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

// A node the size of the window. It is positioned by its bottom left corner and scales about its middle.
class Layer : public Node {
public:
    Layer();
    explicit Layer(Size size);
};

// A layer filled with one colour, whose alpha becomes the layer's opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

protected:
    void draw(Canvas& canvas, const Paint& paint) const override;
};

// An invisible node that hands the touches that begin on it, while it is shown, to callbacks. It swallows them unless
// told otherwise.
class TouchArea : public Node {
public:
    explicit TouchArea(Size size);

    std::function<void(const Touch&)> onBegan, onMoved, onEnded, onCancelled;

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
};

}  // namespace engine
