/*
 * Builds melds in two shapes: flat rows laid out by TileSet, and stacks placed here with one tile
 * on top. In both, the seat of the record picks the tile pictures, the step and the axis of
 * growth. MeldData stores the record, and later highlighting reads the seat from it again.
 */
#include "UI/Tiles/MeldViews.h"

#include "ChangSha/Rules/TileFunctions.h"

namespace {

// How far a tile on top of others is lifted, as a share of its height.
constexpr float kLift = 0.2f;

Size lyingTileSize(int dir) {
    return imageSize(config::getTileFaceRes(dir, true));
}

// The top tile is where it will be once the fourth has joined from the other side.
Vec2 topOfThree(int dir) {
    if (dir == SEAT::Opposite) return {0, TileKong::getTopPosition(dir).y};
    return dir == SEAT::Left ? Vec2{0, 7} : TileKong::getTopPosition(dir);
}

}  // namespace

std::vector<int> getPongTileIds(int tile) {
    return {tile, tile, tile};
}

FlatMeld::FlatMeld(const QYTILEPLAY& play, Tiles tiles) : MeldData(play) {
    // The distance has to be set first, since refreshTilesPattern() uses it both for the steps and
    // for the length of the last tile.
    setTileDistance(meldTileDistance(play.seat));
    refreshTilesPattern({play.seat, std::move(tiles)});
}

TileChow::TileChow(const QYTILEPLAY& play) : FlatMeld(play, game::sorted(play.chowTiles)) {}

void TileChow::showSameTiles(int tile) {
    // Only the first equal tile is lit, and a tile that is not in the chow changes nothing.
    if (auto* card = getTileCardById(tile)) card->updateTileLieCur(getTileData().seat);
}

StackedMeld::StackedMeld(const QYTILEPLAY& play, int baseCount, Vec2 topPosition, AddedTile added) : MeldData(play) {
    const int dir = play.seat;
    const float step = meldTileDistance(dir);
    for (int i = 0; i < baseCount; ++i) {
        const auto card = lyingTile(play.tile, dir, play.kongType == KONG_TYPE::Concealed);
        isSideways(dir) ? add(card, {.at = Vec2{0, i * step}, .z = -i}) : add(card, {.at = Vec2{i * step, 0}});
    }
    const bool isTopHidden = play.kongType == KONG_TYPE::Added && added == AddedTile::FaceDown;
    add(lyingTile(play.tile, dir, isTopHidden), {.at = topPosition});

    const Size tile = lyingTileSize(dir);
    // Three base tiles on the own side take 3 * 62 = 186 in width, and the height has room for the
    // lifted tile.
    setSize(isSideways(dir) ? Size{tile.width, baseCount * step} : Size{baseCount * step, tile.height * (1 + kLift)});
}

TileKong::TileKong(const QYTILEPLAY& play, AddedTile added) : StackedMeld(play, 3, getTopPosition(play.seat), added) {}

Vec2 TileKong::getTopPosition(int dir) {
    const float height = lyingTileSize(dir).height;
    return isSideways(dir) ? Vec2{0, height - 5} : Vec2{meldTileDistance(dir), height * kLift};
}

TileThree::TileThree(const QYTILEPLAY& play, AddedTile added) : StackedMeld(play, 2, topOfThree(play.seat), added) {}
