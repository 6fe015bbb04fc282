#pragma once

#include <string>

#include "Engine/Core/Geometry.h"

namespace engine {

// A finger or the mouse button. All points are in world space.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

enum class Key { Other = 0, Back = 6, Backspace, Delete, Enter, Left, Right, Home, End };

// Whatever takes the keyboard's text while it has the focus.
class TextReceiver {
public:
    virtual void onText(const std::string& text) = 0;
    // Text that an input method is still composing.
    virtual void onComposition(const std::string& text) = 0;
    virtual void onEditKey(Key key) = 0;
    virtual void onFocusLost() = 0;
    // In world space; a touch outside it takes the focus away.
    virtual Rect getTextArea() const = 0;

protected:
    ~TextReceiver() = default;
};

}  // namespace engine
