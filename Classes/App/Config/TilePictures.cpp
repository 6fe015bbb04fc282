/*
 * Maps a seat and a tile to the file names of its pictures. The seat is first turned into one of
 * three shared descriptions, as the left and right seats use the same pictures, and a getter then
 * reads one column of it. Glyph names are built for all ids on first use and kept in two tables.
 * Names are handed out by reference to function-level statics, which live until the program ends.
 */
#include "App/Config/TilePictures.h"

#include <array>

#include "Engine/Core/Format.h"
#include "Shared/Records/TableRecords.h"

namespace config {
namespace {

// The names are kept as strings, so that a hand's end, which turns a hundred tiles over at once, copies none.
struct TileInfoConfig {
    // These four have no default: a side that does not set one, such as faceStanding on the top
    // and sideways seats, yields an empty name.
    std::string faceStanding;
    std::string faceLying;
    std::string backStanding;
    std::string backLying;
    std::string played = "tilecard/tile_face_lie_white.png";
    std::string playedGold = "tilecard/tile_face_lie_golden.png";
    std::string current = "tilecard/tile_face_lie_yellow.png";
    std::string glyphPrefix = "tiletxt/tile_v_";
};

const TileInfoConfig& bottom() {
    static const TileInfoConfig side{
        .faceStanding = "tilecard/tile_face_bottom_stand.png",
        .faceLying = "tilecard/tile_face_bottom_lie.png",
        .backLying = "tilecard/tile_back_bottom_lie.png",
    };
    return side;
}

const TileInfoConfig& top() {
    static const TileInfoConfig side{
        .faceLying = "tilecard/tile_face_lie_white.png",
        .backStanding = "tilecard/tile_back_up_stand.png",
        .backLying = "tilecard/tile_back_up_lie.png",
    };
    return side;
}

const TileInfoConfig& sideways() {
    static const TileInfoConfig side{
        .faceLying = "tilecard/tile_face_side_white.png",
        .backStanding = "tilecard/tile_back_side_stand.png",
        .backLying = "tilecard/tile_back_side_lie.png",
        .played = "tilecard/tile_face_side_white.png",
        .playedGold = "tilecard/tile_face_side_golden.png",
        .current = "tilecard/tile_face_side_yellow.png",
        .glyphPrefix = "tiletxt/tile_h_",
    };
    return side;
}

const std::string& noPicture() {
    static const std::string none;
    return none;
}

// Returns the address of a static, so equal sides give equal pointers; getTileTxtRes relies on
// that. Null stands for a number that is no seat.
const TileInfoConfig* sideOf(int dir) {
    switch (dir) {
        case SEAT::Self: return &bottom();
        case SEAT::Opposite: return &top();
        case SEAT::Right:
        case SEAT::Left: return &sideways();
        default: return nullptr;
    }
}

// The member pointer selects the column, so the getters that read one share a single null check.
const std::string& picture(int dir, std::string TileInfoConfig::*column) {
    const TileInfoConfig* side = sideOf(dir);
    return side ? side->*column : noPicture();
}

// Glyph names by tile id, formatted once.
constexpr int kGlyphIds = 8 * 16;
using GlyphNames = std::array<std::string, kGlyphIds>;

GlyphNames glyphNames(const std::string& prefix) {
    GlyphNames names;
    for (int tile = 0; tile < kGlyphIds; ++tile) {
        // The id holds two hexadecimal digits: 37 is 0x25, so 37 / 16 = 2 and 37 % 16 = 5, and the
        // upright name is tiletxt/tile_v_25.png.
        names[tile] = engine::format("%s%d%d.png", prefix, tile / 16, tile % 16);
    }
    return names;
}

// Serves the bottom and the top, which both keep the default glyph prefix; a prefix of its own for
// the top would need a third table.
const GlyphNames& uprightGlyphs() {
    static const GlyphNames names = glyphNames(bottom().glyphPrefix);
    return names;
}

const GlyphNames& sideGlyphs() {
    static const GlyphNames names = glyphNames(sideways().glyphPrefix);
    return names;
}

}  // namespace

const std::string& getTileFaceRes(int dir, bool lying) {
    return picture(dir, lying ? &TileInfoConfig::faceLying : &TileInfoConfig::faceStanding);
}

const std::string& getTileBackRes(int dir, bool lying) {
    return picture(dir, lying ? &TileInfoConfig::backLying : &TileInfoConfig::backStanding);
}

const std::string& getTileFacePlayedRes(int dir) {
    return picture(dir, &TileInfoConfig::played);
}

const std::string& getTileFacePlayedGoldRes(int dir) {
    return picture(dir, &TileInfoConfig::playedGold);
}

const std::string& getTileFaceCurRes(int dir) {
    return picture(dir, &TileInfoConfig::current);
}

const std::string& getTileTxtRes(int dir, int tile) {
    const TileInfoConfig* side = sideOf(dir);
    // The range check has to come before the arrays are indexed; ids run from 0 to 127.
    if (!side || tile < 0 || tile >= kGlyphIds) return noPicture();
    return side == &sideways() ? sideGlyphs()[tile] : uprightGlyphs()[tile];
}

}  // namespace config
