/*
 * Lays out the 108 wall tiles by index and keeps the count of tiles left that the deals report. An
 * index alone fixes a tile's place, depth and picture, so buildWall and getWallPosition agree.
 * finish is the common way out: it stops the steps, lets the subclass clear its nodes and
 * announces the hand.
 */
#include "Game/View/Deal/DealLayerBase.h"

#include "App/Config/TilePictures.h"
#include "App/Util/MusicUtil.h"
#include "Shared/Events/TableEvents.h"
#include "UI/Tiles/Directions.h"

namespace {

struct TILE_ORIENTATION_DATA {
    Vec2 position;
    int z;
    std::string image;
};

// The wall is 13 stacks on the left, 14 at the top, 13 on the right and 14 at the bottom. An odd index is the upper
// tile of its stack.
TILE_ORIENTATION_DATA getTileOrientationData(int index) {
    // The first index of the top, right and bottom sides, two for a stack: 13 * 2 = 26, 26 + 28 =
    // 54, 54 + 26 = 80. The last stack starts at 106.
    constexpr int kTop = 26, kRight = 54, kBottom = 80, kLastStack = 106;
    const float fit = WindowUtil::scaleFit, sx = WindowUtil::scaleX, sy = WindowUtil::scaleY;
    const float width = WindowUtil::sizeDevice.width;
    const bool isUpper = index % 2 == 1;
    // The even index of the stack's lower tile, so both tiles share one place along the side.
    const int stack = index - isUpper;

    const auto tile = [&](int dir, Vec2 base, Vec2 offset, int depth) -> TILE_ORIENTATION_DATA {
        return {base + (offset + Vec2{0, isUpper ? 10 : 0}) * fit, isUpper ? 3 * depth : depth,
                config::getTileBackRes(isSideways(dir) ? dir : SEAT::Opposite, true)};
    };
    // This side runs upwards, so its depth falls with the index and nearer stacks cover those
    // behind them.
    if (index < kTop) return tile(SEAT::Left, {300 * sx, 338.5 * sy}, {0, 15.5 * stack - 186}, kTop - index);
    if (index < kRight) return tile(SEAT::Opposite, {width / 2, 517 * sy}, {19 * (stack - kTop) - 252, 0}, index);
    if (index < kBottom)
        return tile(SEAT::Right, {width - 310 * sx, 338.5 * sy}, {0, 186 - 15.5 * (stack - kRight)}, index);
    return tile(SEAT::Self, {width / 2, 160 * sy}, {19 * (kLastStack - stack) - 252, 0}, index);
}

}  // namespace

DealLayerBase::DealLayerBase(bool isFinished) : m_stepNode(add(make<Node>())), m_isFinished(isFinished) {}

std::vector<RefPtr<Sprite>> DealLayerBase::buildWall(Node& parent, bool visible) {
    std::vector<RefPtr<Sprite>> wall;
    for (int i = 0; i < kWallTiles; ++i) {
        const auto [position, z, image] = getTileOrientationData(i);
        wall.push_back(
            parent.add(sprite(image), {.at = position, .scale = WindowUtil::scaleFit, .visible = visible, .z = z}));
    }
    return wall;
}

Vec2 DealLayerBase::getWallPosition(int index) {
    return getTileOrientationData(index % kWallTiles).position;
}

// Changes the count alone; sprites are left to the caller.
void DealLayerBase::takeFromWall(int count) {
    m_tilesLeft -= count;
    dispatchEvent(NTF_TILE_REMAIN, m_tilesLeft);
    util::MusicUtil::PlayEffectMusic("music/sfx_game_deal.mp3");
}

void DealLayerBase::finish() {
    // Stopping comes first, so that no pending step can add tiles after clearDeal or still
    // announce the end.
    m_stepNode->stopAllActions();
    m_tilesLeft = kWallTiles;
    clearDeal();
    dispatchEvent(NTF_DRAW_HAND_TILET);
    m_isFinished = true;
}
