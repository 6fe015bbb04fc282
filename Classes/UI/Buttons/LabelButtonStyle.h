/*
 * Names the button styles and describes what each one consists of, a skin and a text;
 * definitionOf() leads from the name to the description.
 */
#pragma once

#include "Engine/Core/Geometry.h"

/* Each number is a row index in the style table, so a new or moved style needs its row in the same
   place. */
enum class LabelButtonStyle {
    BorderGreen = 0,
    BorderGreenM = 1,
    BorderYellow = 2,
    BorderYellowM = 3,
    BorderRedM = 4,
    YellowL = 5,
    YellowM = 6,
    YellowS = 7,
    LightYellowL = 8,
    LightYellowM = 9,
    LightYellowS = 10,
    DeepYellowM = 11,
    SpecialYellow = 12,
    SpecialGreen = 13,
    SpecialYellowS = 14,
    SpecialGreenS = 15,
    GreenM = 16,
    GreenS = 17,
    YellowXL = 18,
    GreenXL = 19,
};

enum class LabelButtonFontType { System = 0, Bitmap = 2 };

struct LabelButtonScale9Definition {
    const char* image;
    /* createSkin() uses the height and takes the width from its caller. */
    engine::Size size;
    engine::Rect capInsets;
    engine::Vec2 textOffset = {};
};

struct LabelButtonTextDefinition {
    float systemFontSize;
    const char* bitmapFont;
    float bitmapScale = 1;
};

struct LabelButtonDefinition {
    LabelButtonScale9Definition skin;
    LabelButtonTextDefinition text;
};

const LabelButtonDefinition& definitionOf(LabelButtonStyle style);
