#pragma once

#include <string>

#include "Engine/Core/Geometry.h"

namespace engine {
class Node;
}

inline constexpr float kToastSeconds = 3;

// The green toast in the middle of the screen. An empty text is ignored.
void toast(const std::string& text, float seconds = kToastSeconds);
// The same at a height in design points, which is stretched to the window.
void toastAt(float designY, const std::string& text, float seconds = kToastSeconds);

// A node has one toast of each look: a new text replaces the old one, and an empty text hides it. The toast keeps the x
// of its first showing. A null node is ignored.
void promptText(engine::Node* node, float y, const std::string& text, float seconds, float x);
void promptBlackText(engine::Node* node, float y, const std::string& text, float seconds, float x);
void promptGreenText(engine::Node* node, float y, const std::string& text, float fontSize, engine::Color color,
                     bool outline, float seconds, float x);

// Hides the green toast of the running scene.
void promptTextHide();
