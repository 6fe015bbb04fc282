/*
 * Keeps another seat's row in one of three poses: standing backs, backs laid flat, or open tiles.
 * A refresh rebuilds the row for the current pose, so the pose outlasts the moves that follow
 * until clear() stands the hand up again. Once the tiles are open, the count passed in is ignored
 * and the row comes from the game model.
 */
#include "Game/View/SeatTiles/TileHandIn.h"

#include "ChangSha/Rules/TileFunctions.h"
#include "Game/Model/GameModel.h"

namespace {

// Where the drawn tile stands, before scaling.
struct DrawnTileLayout {
    float lyingBacksShift;  // Along the row, from its usual place.
    float afterOpenTiles;   // Along the row.
    Vec2 openShift;         // From its usual place, until the open tiles are laid again.
};

const DrawnTileLayout& layoutOf(int dir) {
    static constexpr DrawnTileLayout kRight{52, 12, {0, -30}};
    static constexpr DrawnTileLayout kOpposite{22.1f, 15, {30, 0}};
    static constexpr DrawnTileLayout kLeft{52, -10, {0, 32}};
    return dir == SEAT::Right ? kRight : dir == SEAT::Left ? kLeft : kOpposite;
}

}  // namespace

void TileHandIn::setTileHandInScale(float scale) {
    TileHandInBase::setTileHandInScale(scale);
    // The base call has just put the drawn tile's place back to the scaled default, so this shift
    // must come after it.
    if (m_pose == Pose::Bright) updateGrabPos(getDefaultGrabPos() + layoutOf(getDirection()).openShift * scale);
}

void TileHandIn::refresh(int count) {
    if (m_pose == Pose::Bright) return updateBrightTiles();
    if (m_pose == Pose::Standing) {
        updateView(count);
    } else {
        layBacks(count);
        // This place lasts only while there are no melds; otherwise placeBacksBehindMelds() below
        // works out another.
        updateLyingGrabPos();
    }
    placeBacksBehindMelds();
}

void TileHandIn::updateHandTilesLieBack() {
    if (m_pose == Pose::Bright) return;
    m_pose = Pose::LyingBacks;
    layBacksDown();
    placeBacksBehindMelds();
}

void TileHandIn::layBacksDown() {
    const int dir = getDirection();
    for (int i = 0; i < std::ssize(m_row); ++i) {
        if (auto* back = dynamic_cast<Sprite*>(m_row[i].get())) back->setImage(config::getTileBackRes(dir, true));
        // Laying a tile flat places it from the origin again, so the shift behind the melds that
        // follows is not added to an earlier one.
        layFlat(*m_row[i], i);
    }
    m_rowLength = m_row.size() * getLyingStep();
    updateLyingGrabPos();
}

void TileHandIn::updateLyingGrabPos() {
    const int dir = getDirection();
    updateGrabPos(getDefaultGrabPos() + rowHeading(dir) * (layoutOf(dir).lyingBacksShift * getTileHandInScale()));
}

void TileHandIn::updateBrightTiles() {
    m_pose = Pose::Bright;
    showHandTiles(model<GameModel>().getBrightTiles(getHandInSeat()));
    placeOpenTilesBehindMelds();

    const int dir = getDirection();
    // On the opposite side at scale 1, melds ending at 200 and a row of 100 put the open tiles
    // from 204 to 304 and the drawn tile at 315.
    updateGrabPos(rowHeading(dir) *
                  (getMeldsEnd() + m_rowLength + layoutOf(dir).afterOpenTiles * getTileHandInScale()));
}

void TileHandIn::updateViewTest(const QYVIEWHANDTILES& hand) {
    const int dir = getDirection();
    const Vec2 beside = dir == SEAT::Opposite ? Vec2{-100, 30} : Vec2{dir == SEAT::Right ? 70 : -70, 0};
    if (!m_testRow) m_testRow = add(make<TileSet>(), {.at = beside});
    m_testRow->setTileDistance(playedTileDistance(dir));
    m_testRow->refreshTiles({dir, game::sorted(hand.tiles)}, TILE_FACE_RES_TYPE::Played);
}

void TileHandIn::clear() {
    TileHandInBase::clear();
    m_pose = Pose::Standing;
    if (m_testRow) m_testRow->update({});
}
