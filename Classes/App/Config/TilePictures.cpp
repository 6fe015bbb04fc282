#include "App/Config/TilePictures.h"

#include <array>

#include "Engine/Core/Format.h"
#include "Shared/Records/TableRecords.h"

namespace config {
namespace {

struct TileInfoConfig {
    const char* faceStanding = "";
    const char* faceLying = "";
    const char* backStanding = "";
    const char* backLying = "";
    const char* played = "tilecard/tile_face_lie_white.png";
    const char* playedGold = "tilecard/tile_face_lie_golden.png";
    const char* current = "tilecard/tile_face_lie_yellow.png";
    const char* glyphPrefix = "tiletxt/tile_v_";
};

constexpr TileInfoConfig kBottom{
    .faceStanding = "tilecard/tile_face_bottom_stand.png",
    .faceLying = "tilecard/tile_face_bottom_lie.png",
    .backLying = "tilecard/tile_back_bottom_lie.png",
};
constexpr TileInfoConfig kTop{
    .faceLying = "tilecard/tile_face_lie_white.png",
    .backStanding = "tilecard/tile_back_up_stand.png",
    .backLying = "tilecard/tile_back_up_lie.png",
};
constexpr TileInfoConfig kSide{
    .faceLying = "tilecard/tile_face_side_white.png",
    .backStanding = "tilecard/tile_back_side_stand.png",
    .backLying = "tilecard/tile_back_side_lie.png",
    .played = "tilecard/tile_face_side_white.png",
    .playedGold = "tilecard/tile_face_side_golden.png",
    .current = "tilecard/tile_face_side_yellow.png",
    .glyphPrefix = "tiletxt/tile_h_",
};

std::string picture(int dir, const char* TileInfoConfig::*column) {
    switch (dir) {
        case SEAT::Self: return kBottom.*column;
        case SEAT::Opposite: return kTop.*column;
        case SEAT::Right:
        case SEAT::Left: return kSide.*column;
        default: return {};
    }
}

// Glyph names by tile id, formatted once: a hand's end turns a hundred tiles over at once.
constexpr int kGlyphIds = 8 * 16;
using GlyphNames = std::array<std::string, kGlyphIds>;

GlyphNames glyphNames(const char* prefix) {
    GlyphNames names;
    for (int tile = 0; tile < kGlyphIds; ++tile) {
        names[tile] = engine::format("%s%d%d.png", prefix, tile / 16, tile % 16);
    }
    return names;
}

const GlyphNames& uprightGlyphs() {
    static const GlyphNames names = glyphNames(kBottom.glyphPrefix);
    return names;
}

const GlyphNames& sideGlyphs() {
    static const GlyphNames names = glyphNames(kSide.glyphPrefix);
    return names;
}

}  // namespace

std::string getTileFaceRes(int dir, bool lying) {
    return picture(dir, lying ? &TileInfoConfig::faceLying : &TileInfoConfig::faceStanding);
}

std::string getTileBackRes(int dir, bool lying) {
    return picture(dir, lying ? &TileInfoConfig::backLying : &TileInfoConfig::backStanding);
}

std::string getTileFacePlayedRes(int dir) {
    return picture(dir, &TileInfoConfig::played);
}

std::string getTileFacePlayedGoldRes(int dir) {
    return picture(dir, &TileInfoConfig::playedGold);
}

std::string getTileFaceCurRes(int dir) {
    return picture(dir, &TileInfoConfig::current);
}

std::string getTileTxtRes(int dir, int tile) {
    const std::string prefix = picture(dir, &TileInfoConfig::glyphPrefix);
    if (prefix.empty()) return prefix;
    if (tile < 0 || tile >= kGlyphIds) return engine::format("%s%d%d.png", prefix, tile / 16, tile % 16);
    const auto& names = prefix == kSide.glyphPrefix ? sideGlyphs() : uprightGlyphs();
    return names[tile];
}

}  // namespace config
