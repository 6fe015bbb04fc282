#pragma once

#include <string>

// The pictures of a tile as it is seen on one side of the table (a SEAT). A side without such a picture, or one that
// does not exist, gives an empty name, and so does a glyph of an id that is no tile.
namespace config {

const std::string& getTileFaceRes(int dir, bool lying);
const std::string& getTileBackRes(int dir, bool lying);
const std::string& getTileFacePlayedRes(int dir);
const std::string& getTileFacePlayedGoldRes(int dir);
// The highlighted face.
const std::string& getTileFaceCurRes(int dir);
// The glyph that goes on a face.
const std::string& getTileTxtRes(int dir, int tile);

// The back of a tile of the own hand while it is dealt.
inline constexpr auto kTileCoverRes = "tilecard/tile_back_bottom_lie_large.png";

}  // namespace config
