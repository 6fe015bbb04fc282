#pragma once

#include "Engine/Core/Geometry.h"

// The colours that recur on the screens. White, black and the pure colours are in Colors.
namespace Palette {
inline constexpr engine::Color Brown{109, 56, 28};       // Text on panels.
inline constexpr engine::Color LightBrown{165, 98, 34};  // Secondary text on panels.
inline constexpr engine::Color DarkRed{143, 35, 34};     // Titles and emphasis on panels.
inline constexpr engine::Color Red{217, 2, 0};
inline constexpr engine::Color Orange{255, 97, 1};
inline constexpr engine::Color Gold{253, 244, 105};  // Amounts on dark ground.
inline constexpr engine::Color PaleGold{255, 237, 160};
inline constexpr engine::Color Yellow{255, 252, 0};
inline constexpr engine::Color Sand{243, 203, 165};
inline constexpr engine::Color Green{30, 163, 72};
inline constexpr engine::Color Jade{121, 213, 190};  // Quiet text on the table.
inline constexpr engine::Color Mint{161, 255, 241};
inline constexpr engine::Color Cyan{30, 250, 249};
inline constexpr engine::Color PaleBlue{154, 191, 224};
inline constexpr engine::Color LightGray{171, 171, 171};
inline constexpr engine::Color DarkGray{93, 93, 93};
inline constexpr engine::Color Pressed{166, 166, 166};  // The tint of whatever is held down.
}  // namespace Palette
