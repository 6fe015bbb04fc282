/*
 * Holds what a hand adds to the base model, such as winners, winning tiles, bright tiles and the
 * result, and answers questions about it. Questions about waiting tiles go to RuleGBERHu for the
 * two-player game and to RuleHu otherwise, with the seat's hand and melds as input. At the end
 * createResultVO() gathers the result, the players and the room into one object for display. Most
 * of the class's own data sits in m_state, which reset() replaces as a whole.
 */
#include "Game/Model/GameModel.h"

#include <algorithm>

#include "Account/Model/RemoteModel.h"
#include "App/Config/PlayTypes.h"
#include "App/Model/UserModel.h"
#include "ChangSha/Rules/TileFunctions.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "Game/Rules/RuleGBERHu.h"
#include "Game/Rules/RuleHu.h"
#include "Hall/Model/RoomModel.h"

using Tiles = GameModel::Tiles;

namespace {

PLAY_TYPE playType() {
    return model<OnlineModel>().getPlayType();
}

bool isDuel() {
    return model<OnlineModel>().getDuelMatch();
}

// Flattens the waits into one entry per pattern and tile: a pattern with tiles 3 and 5 and another
// with tile 7 give three entries. The score belongs to the pattern, so it is looked up once for
// all its tiles.
template <class Pattern>
std::vector<QYTILEINFO> toTileInfos(const GameModel& table, const std::map<Pattern, Tiles>& waits) {
    std::vector<QYTILEINFO> infos;
    for (const auto& [pattern, tiles] : waits) {
        const int type = static_cast<int>(pattern);
        const int score = config::getHuTypeScore(type, playType());
        for (const int tile : tiles) infos.push_back({tile, table.getRemainTiles(tile), score, type});
    }
    return infos;
}

}  // namespace

void GameModel::reset() {
    GameModelBase::reset();
    m_state = {};
}

QYHANDTILES GameModel::getMyNumberHandTiles() const {
    QYHANDTILES hand{mySeat(), getMyHandTiles().tiles};
    // Works on a copy, so the honours or other tiles dropped here stay in the model's hand.
    std::erase_if(hand.tiles, [](int tile) { return !game::isNumberTile(tile); });
    return hand;
}

std::map<int, Tiles> GameModel::getAllKongs() const {
    std::map<int, Tiles> kongs;
    // Seats without a kong get an entry too, so a caller finds each seat below kMaxSeats in the
    // map.
    for (int seat = 0; seat < kMaxSeats; ++seat) kongs[seat] = getKongTiles(seat);
    return kongs;
}

int GameModel::getLastKongTile(int seat) const {
    const auto& kongs = tilesOf(seat).kongs;
    return kongs.empty() ? kNoTile : kongs.back().tile;
}

void GameModel::addWinner(int seat, HU_TYPE type) {
    if (hasSeat(seat)) m_state.winners.emplace(seat, type);
}

int GameModel::getHuTile(int seat) const {
    return m_state.huTiles.contains(seat) ? m_state.huTiles.at(seat) : kNoTile;
}

void GameModel::setHuTile(int seat, int tile) {
    // Does not overwrite: after 5 has been set for a seat, setting 9 leaves 5 in place until
    // reset().
    if (hasSeat(seat)) m_state.huTiles.emplace(seat, tile);
}

Tiles GameModel::getHuTiles(int seat) const {
    const int tile = getHuTile(seat);
    return tile == kNoTile ? Tiles{} : Tiles{tile};
}

bool GameModel::isN2HandReady(UserId userId) const {
    return game::contains(m_state.n2ReadyUsers, userId);
}

bool GameModel::getN2HandReady() const {
    return isN2HandReady(model<TableModel>().getMyTableUserId());
}

Tiles GameModel::getBrightTiles(int screenSeat) const {
    // The check comes first because at() must not be asked for a seat that has no bright tiles.
    return isBrightTopoSeat(screenSeat) ? m_state.brightTiles.at(screenSeat) : Tiles{};
}

void GameModel::addBrightTiles(int screenSeat, int tile) {
    if (isBrightTopoSeat(screenSeat)) m_state.brightTiles[screenSeat].push_back(tile);
}

// Takes away up to the given number of copies: from 4, 4, 7, removing tile 4 twice leaves 7.
void GameModel::deleteBrightTiles(int screenSeat, int tile, int count) {
    if (!isBrightTopoSeat(screenSeat)) return;
    for (int i = 0; i < count; ++i) game::removeFirst(m_state.brightTiles[screenSeat], tile);
}

void GameModel::deleteBrightTiles(int screenSeat, const Tiles& tiles) {
    for (const int tile : tiles) deleteBrightTiles(screenSeat, tile, 1);
}

void GameModel::updateBrightKongTopoSeat(int screenSeat, int tile) {
    // Erases every copy of the tile, so no count is needed: 4, 4, 4, 7 becomes 7.
    if (isBrightTopoSeat(screenSeat)) std::erase(m_state.brightTiles[screenSeat], tile);
}

std::map<HU_TYPE, Tiles> GameModel::getReadyTiles(int discard) const {
    const SeatTiles& own = tilesOf(mySeat());
    return RuleHu::getReadyTiles(myHandWithout(discard), own.pongs, own.kongTiles(), playType(), isDuel());
}

std::map<GBER_HU_TYPE, Tiles> GameModel::getGBERReadyTiles(int discard) const {
    const SeatTiles& own = tilesOf(mySeat());
    return RuleGBERHu::getReadyTiles(myHandWithout(discard), own.chows, own.pongs, own.kongs, false);
}

// Both rule sets name their patterns with different enums; converting them to the same records
// here spares the views that difference.
std::vector<QYTILEINFO> GameModel::getReadyTileInfos(int discard) const {
    if (playType() == PLAY_TYPE::TwoPlayer) return toTileInfos(*this, getGBERReadyTiles(discard));
    return toTileInfos(*this, getReadyTiles(discard));
}

Tiles GameModel::getReadyOutTiles(int seat) const {
    // The whole hand is passed, with no discard taken out, since finding the suitable discards is
    // the rule's own task.
    const SeatTiles& own = tilesOf(seat);
    if (playType() == PLAY_TYPE::TwoPlayer)
        return RuleGBERHu::getReadyOutTiles(own.hand, own.chows, own.pongs, own.kongs, false);
    return RuleHu::getReadyOutTiles(own.hand, own.pongs, own.kongTiles(), playType(), isDuel());
}

bool GameModel::isHuGeneralNotKong(int tile) const {
    const SeatTiles& own = tilesOf(mySeat());
    if (playType() == PLAY_TYPE::Zunyi || !own.kongs.empty()) return false;
    // The hand is tested with the tile added, without changing the model. The kongs can be passed
    // as empty because a hand with any has already been refused.
    return RuleHu::getHuType(game::withTile(own.hand, tile), own.pongs, {}) == HU_TYPE::Plain;
}

// Picks the suit with the fewest tiles and, among equals, the fewest pairs. With 4, 3 and 3 tiles
// and 1, 1 and 0 pairs the last suit, index 2, is chosen. A suit with no tiles wins over any that
// has some, and on a full tie the lowest index is taken. Only number tiles are counted, as
// suitOf() is used as an index into the suits.
int GameModel::getInviteMissingSuit() const {
    std::array<Tiles, game::kSuits> suits;
    for (const int tile : getMyNumberHandTiles().tiles) suits[game::suitOf(tile)].push_back(tile);
    const auto worth = [](const Tiles& tiles) { return std::pair(tiles.size(), getTilesPairsNum(tiles)); };
    return static_cast<int>(std::ranges::min_element(suits, {}, worth) - suits.begin());
}

QYRESULTITEM GameModel::getMyResultData() const {
    const QYRESULTITEM* own = m_state.result.findItem(mySeat());
    // A default item stands in when the result has none for the player's seat, so callers need no
    // null check.
    return own ? *own : QYRESULTITEM{};
}

std::vector<ResultVO::Reason> GameModel::getResultReason() const {
    const bool nobodyWon = getResultType() == RESULT_TYPE::NoWinner || getResultType() == RESULT_TYPE::Draw;
    // Has to come before the check below, which would return no reasons for an offline or
    // single-game room. A duel without a winner never reports the series as over.
    if (isDuel() && nobodyWon) return resultReason(false);
    if (model<RemoteModel>().getIsOffline() || model<RoomModel>().getCurrentRoomInfo().totalgames < 2) return {};
    return resultReason(true);
}

std::vector<ResultVO::Reason> GameModel::resultReason(bool seriesMayEnd) const {
    // The end of the series stands alone; bust and escaped players are listed only when it is not
    // reported.
    if (seriesMayEnd && isContinueComplete()) return {ResultVO::Reason::SeriesOver};
    std::vector<ResultVO::Reason> reasons;
    if (std::ranges::any_of(m_state.result.items, &QYRESULTITEM::bust)) reasons.push_back(ResultVO::Reason::Bust);
    if (std::ranges::any_of(m_state.result.items, &QYRESULTITEM::escaped)) reasons.push_back(ResultVO::Reason::Escaped);
    return reasons;
}

RefPtr<ResultVO> GameModel::createResultVO() const {
    ResultVO::Ranks ranks;
    for (const QYRESULTITEM& item : m_state.result.items) {
        const UserId userId = model<TableModel>().getUserInRealSeat(item.seat);
        auto rank = make<ResultRankVO>(item.seat, model<UserModel>().getDisplayedInfo(userId), m_state.result,
                                       tilesOf(item.seat));
        // Puts the player's own rank first and keeps the others in the order of the result: seats
        // 0, 1, 2 with the player at 1 become 1, 0, 2.
        ranks.insert(item.seat == mySeat() ? ranks.begin() : ranks.end(), std::move(rank));
    }
    return make<ResultVO>(m_state.result, std::move(ranks),
                          ResultVO::Circumstances{
                              .huTile = getHuTile(),
                              .roomBasePoint = model<RoomModel>().getCurrentRoomInfo().base_point,
                              .roomCost = getMyResultData().room_cost,
                              .reasons = getResultReason(),
                              .series = m_state.series,
                          });
}
