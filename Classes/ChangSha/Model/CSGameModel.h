#pragma once

#include <map>
#include <vector>

#include "Game/Model/GameModelBase.h"

// The state of the hand at a Changsha table, online or offline. Besides the banker's seat, the play type and the
// result type outlive `reset`.
class CSGameModel : public GameModelBase {
public:
    static constexpr auto NAME = "CSGameModel";

    using HuTypes = std::vector<CS_HU_TYPE>;
    using Wins = std::vector<QYCSHUTYPE>;

    CSGameModel() : GameModelBase(NAME) {}

    void reset() override;

    PLAY_TYPE getPlayType() const { return m_playType; }
    void setPlayType(PLAY_TYPE type) { m_playType = type; }
    QYCSOPTDATA getCurOptData() const { return m_state.curOptData; }
    void setCurOptData(QYCSOPTDATA data) { m_state.curOptData = std::move(data); }
    // Whether the player drew or discarded the current tile.
    bool getSelfDiscard() const;
    // How many tiles a kong-yao turns up.
    int getKongYaoNum() const { return m_state.kongYaoNum; }
    void setKongYaoNum(int count) { m_state.kongYaoNum = count; }

    void deleteHandChowTiles(int seat, const Tiles& chow) { deleteChowFromHand(seat, chow, "deleteHandChowTiles"); }
    Tiles getMyTypeKong(KONG_TYPE kind) const { return getTypeKong(mySeat(), kind); }

    // The kongs that count for a seat. They are kept apart from its melds, which stay when the count is cleared.
    int getKongNum(int seat, KONG_TYPE kind) const;
    void addKongNum(int seat, KONG_TYPE kind);
    void clearKongNum(int seat);

    // The start-of-hand wins; adding replaces the seat's list.
    HuTypes getHandHu(int seat) const { return tilesOf(seat).handHu; }
    std::map<int, HuTypes> getAllHandHu() const { return bySeat(allTiles(), &SeatTiles::handHu); }
    void addHandHu(int seat, HuTypes types);
    void deleteHandHu(int seat) { addHandHu(seat, {}); }

    // The winners, with an entry for each winning tile.
    const std::map<int, Wins>& getWinner() const { return m_state.winners; }
    // Leaves a seat that has already won as it is.
    void addWinner(int seat, Wins wins);
    // Adds to what the seat has already won.
    void addWinnerHu(int seat, const Wins& wins);
    // Gives each of the seat's wins the pattern that the way of winning earns, in place of the plain win.
    void addWinnerOne(int seat, CS_WIN_TYPE type);
    void deleteWinner(int seat) { m_state.winners.erase(seat); }
    void clearWinner() { m_state.winners.clear(); }
    Tiles getHuTiles(int seat) const override;

    CS_WIN_TYPE getWinType() const { return m_state.winType; }
    void setWinType(CS_WIN_TYPE type) { m_state.winType = type; }
    int getFirerSeat() const { return m_state.firerSeat; }
    void setFirerSeat(int seat) { m_state.firerSeat = seat; }

    // The birds: those turned up, how many are to be, the seat that catches them, and those that hit each seat.
    Tiles getCatchBirds() const { return m_state.catchBirds; }
    void setCatchBirds(Tiles birds) { m_state.catchBirds = std::move(birds); }
    int getCatchBirdsNum() const { return m_state.catchBirdsNum; }
    void setCatchBirdsNum(int count) { m_state.catchBirdsNum = count; }
    int getCatchBirdsPlayer() const { return m_state.catchBirdsPlayer; }
    void setCatchBirdsPlayer(int seat) { m_state.catchBirdsPlayer = seat; }
    Tiles getBirdData(int seat) const { return hasSeat(seat) ? m_state.birds[seat] : Tiles{}; }
    std::map<int, Tiles> getAllBirdData() const;
    void setBirdData(int seat, Tiles birds);

    const QYCSRESULTDATA& getResultData() const { return m_state.result; }
    void setResultData(QYCSRESULTDATA result) { m_state.result = std::move(result); }
    RESULT_TYPE getResultType() const override { return m_resultType; }
    void setResultType(RESULT_TYPE type) { m_resultType = type; }

    // The player's winning tiles with their patterns, after discarding `discard` unless that is kNoTile.
    std::map<int, HuTypes> getReadyTiles(int discard) const;
    std::vector<QYCSTILEINFO> getReadyTileInfos(int discard) const override;
    Tiles getReadyOutTiles(int seat) const override;

protected:
    bool hasSeat(int seat) const override { return isValidSeat(seat, m_playType); }

private:
    struct State {
        QYCSOPTDATA curOptData;
        int kongYaoNum = -1;
        std::array<std::map<KONG_TYPE, int>, kMaxSeats> kongCounts;
        std::map<int, Wins> winners;
        CS_WIN_TYPE winType = CS_WIN_TYPE::None;
        int firerSeat = kNoSeat;
        Tiles catchBirds;
        int catchBirdsNum = -1;
        int catchBirdsPlayer = kNoSeat;
        std::array<Tiles, kMaxSeats> birds;
        QYCSRESULTDATA result;
    };

    State m_state;
    PLAY_TYPE m_playType = PLAY_TYPE::ChangSha;
    RESULT_TYPE m_resultType = RESULT_TYPE::None;
};
