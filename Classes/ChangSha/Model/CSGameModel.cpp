/*
 * Holds the state of one hand and answers questions about it, such as the winning tiles and their
 * best patterns. Setters that take a seat ignore one that is not valid for the play type, and
 * getters answer with an empty or zero value, so callers need not check first. Pattern search is
 * left to CSMJCardUtil, which gets the hand and the melds separately.
 */
#include "ChangSha/Model/CSGameModel.h"

#include "ChangSha/Rules/CSMJCardUtil.h"
#include "ChangSha/Rules/CSScoring.h"
#include "ChangSha/Rules/TileFunctions.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"

using Tiles = CSGameModel::Tiles;

namespace {

// The special ways of winning and their patterns stand in the same order.
CS_HU_TYPE patternOf(CS_WIN_TYPE type) {
    // The shift below holds only between these two ends. A way of winning added between them needs
    // its pattern at the same place in the other enumeration.
    if (type < CS_WIN_TYPE::Heavenly || type > CS_WIN_TYPE::RobbedKong) return CS_HU_TYPE::None;
    constexpr int kOffset = static_cast<int>(CS_HU_TYPE::Heavenly) - static_cast<int>(CS_WIN_TYPE::Heavenly);
    return static_cast<CS_HU_TYPE>(static_cast<int>(type) + kOffset);
}

}  // namespace

void CSGameModel::reset() {
    GameModelBase::reset();
    clearBoardTiles();
    // Brings counts back to -1 and seats to kNoSeat, as State's initial values say. A new field
    // that must not outlive the hand belongs in State.
    m_state = {};
}

bool CSGameModel::getSelfDiscard() const {
    return model<TableModel>().getTopoSeat(getCurSeat()) == SEAT::Self;
}

int CSGameModel::getKongNum(int seat, KONG_TYPE kind) const {
    // Looks the kind up without creating an entry; a kind never counted gives 0.
    return hasSeat(seat) && m_state.kongCounts[seat].contains(kind) ? m_state.kongCounts[seat].at(kind) : 0;
}

void CSGameModel::addKongNum(int seat, KONG_TYPE kind) {
    // A missing kind starts at 0, so the first kong makes it 1.
    if (hasSeat(seat)) ++m_state.kongCounts[seat][kind];
}

void CSGameModel::clearKongNum(int seat) {
    if (hasSeat(seat)) m_state.kongCounts[seat].clear();
}

void CSGameModel::addHandHu(int seat, HuTypes types) {
    if (SeatTiles* own = editTiles(seat)) own->handHu = std::move(types);
}

void CSGameModel::addWinner(int seat, Wins wins) {
    if (hasSeat(seat)) m_state.winners.emplace(seat, std::move(wins));
}

void CSGameModel::addWinnerHu(int seat, const Wins& wins) {
    if (!hasSeat(seat)) return;
    // Creates the entry when the seat has not won yet. The wins passed in must not be this same
    // list, since a vector cannot insert a range of itself.
    Wins& all = m_state.winners[seat];
    all.insert(all.end(), wins.begin(), wins.end());
}

void CSGameModel::addWinnerOne(int seat, CS_WIN_TYPE type) {
    const CS_HU_TYPE pattern = patternOf(type);
    // The contains test keeps the lookup below from making a winner out of a seat that has not
    // won.
    if (pattern == CS_HU_TYPE::None || !m_state.winners.contains(seat)) return;
    for (QYCSHUTYPE& win : m_state.winners[seat]) {
        // A win of {Plain} with the way Heavenly ends as {Heavenly}; other patterns stay beside
        // the new one.
        win.hu_types.push_back(pattern);
        game::removeFirst(win.hu_types, CS_HU_TYPE::Plain);
    }
}

Tiles CSGameModel::getHuTiles(int seat) const {
    Tiles tiles;
    if (!m_state.winners.contains(seat)) return tiles;
    for (const QYCSHUTYPE& win : m_state.winners.at(seat)) {
        // Wins without a tile are left out, and a tile won twice is listed twice.
        if (win.tile != kNoTile) tiles.push_back(win.tile);
    }
    return tiles;
}

std::map<int, Tiles> CSGameModel::getAllBirdData() const {
    std::map<int, Tiles> birds;
    // Seats without birds get an empty list too, so the map has an entry for each of the kMaxSeats
    // seats.
    for (int seat = 0; seat < kMaxSeats; ++seat) birds[seat] = m_state.birds[seat];
    return birds;
}

void CSGameModel::setBirdData(int seat, Tiles birds) {
    if (hasSeat(seat)) m_state.birds[seat] = std::move(birds);
}

std::map<int, CSGameModel::HuTypes> CSGameModel::getReadyTiles(int discard) const {
    const SeatTiles& own = tilesOf(mySeat());
    return CSMJCardUtil::GetReadyTiles(myHandWithout(discard), own.pongs, own.kongs, own.chows);
}

std::vector<QYCSTILEINFO> CSGameModel::getReadyTileInfos(int discard) const {
    std::vector<QYCSTILEINFO> infos;
    // The play type asked for here is that of OnlineModel, not the one stored in this model.
    if (model<OnlineModel>().getPlayType() != PLAY_TYPE::ChangSha) return infos;

    for (const auto& [tile, types] : getReadyTiles(discard)) {
        // Starting at -1 lets a pattern that scores 0 be chosen. On equal scores the first stays:
        // 0, 6, 6 ends with the second pattern.
        QYCSTILEINFO best{.tile = tile, .remain = getRemainTiles(tile), .score = -1};
        for (const CS_HU_TYPE type : types) {
            const int score = config::getCsHuTypeScore(type);
            if (score <= best.score) continue;
            best.score = score;
            best.hu_type = static_cast<int>(type);
        }
        infos.push_back(best);
    }
    return infos;
}

Tiles CSGameModel::getReadyOutTiles(int seat) const {
    const SeatTiles& own = tilesOf(seat);
    // Works on the full hand, while getReadyTiles first takes the discard out of it.
    return CSMJCardUtil::GetReadyOutTiles(own.hand, own.pongs, own.kongs, own.chows);
}
