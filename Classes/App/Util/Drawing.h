#pragma once

#include "Engine/Scene/Shapes.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Text/Label.h"

// Factories of sprites, labels, frame animations and shapes. Views mostly use the short forms of the first three:
// sprite(), label() and bitmapLabel().
namespace util {

using engine::RefPtr;

RefPtr<engine::Sprite> GetSpriteFromFile(const std::string& path);
RefPtr<engine::Label> GetLabel(float fontSize, const std::string& text);
RefPtr<engine::Label> GetLabelBMFont(const std::string& fontFile, const std::string& text, float kerning = 0);

// These three give nothing when the file or the sheet frame is missing.
engine::SpriteFrame GetFrameFromFile(const std::string& path);
engine::SpriteFrame GetFrameFromPlist(const std::string& name);
RefPtr<engine::Sprite> GetSpriteFromPlist(const std::string& name);

// A sprite with a text in its middle.
RefPtr<engine::Sprite> GetLabelSpriteFromSprite(const std::string& text, float fontSize, RefPtr<engine::Sprite> sprite,
                                                float yOffset = 0);
RefPtr<engine::Sprite> GetLabelSpriteFromFile(const std::string& text, float fontSize, const std::string& path,
                                              float yOffset = 0);
RefPtr<engine::Sprite> GetLabelSpriteFromPlist(const std::string& text, float fontSize, const std::string& name,
                                               float yOffset = 0);

engine::Rect GetNodeWorldRect(const engine::Node& node, engine::Size size);

// Plays the files numbered from `start` and stays on the last.
engine::Action GetAnimationFromFile(const std::string& prefix, int count, float delay, int start = 0);
// Plays the sheet frames numbered from `start` + 1 and returns to the frame shown before.
engine::Action GetAnimationFromPlist(const std::string& prefix, int count, float delay, int start = 0);

RefPtr<engine::DrawNode> GetRoundRect(float width, float height, float radius, engine::Color color);
// A node that shows its children only inside a rounded square.
RefPtr<engine::ClipStencil> drawRoundRect(float size, float radius, int segments);

// A QR code with the game's icon in its middle; null when the text does not fit one.
RefPtr<engine::Node> GetQRNode(const std::string& text);

}  // namespace util
