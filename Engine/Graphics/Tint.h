#pragma once

#include "Engine/Graphics/Image.h"

namespace engine {

// Channel by channel, alpha included.
Color multiplied(Color a, Color b);
Color grayed(Color color);

// A copy of the frame's pixels, multiplied by the tint's colour and then, if asked, turned gray.
std::shared_ptr<Image> tinted(const SpriteFrame& frame, Color tint, bool isGray);

}  // namespace engine
