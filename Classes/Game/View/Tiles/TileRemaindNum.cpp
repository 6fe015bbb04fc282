/*
 * Builds a badge of fixed size whose count starts at 0 and is anchored at its left, so longer
 * numbers grow away from the icon.
 */
#include "Game/View/Tiles/TileRemaindNum.h"

TileRemaindNum::TileRemaindNum() : Node({92, 37}) {
    const float middle = getHeight() / 2;
    add(nineSlice("bg/bg_deep_green_round.png", getSize(), {17, 16, 1, 1}), {.at = getCenter()});
    add(sprite("icon/icon_func_tile.png"), {.at = Vec2{0, middle}, .anchor = Anchor::Left});
    m_count = add(bitmapLabel("0", "fonts/roredi_fnt_1.fnt"),
                  {.at = Vec2{38, middle + 1.5}, .anchor = Anchor::Left, .color = Color{255, 252, 0}});
}
