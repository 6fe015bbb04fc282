#pragma once

#include <map>
#include <vector>

#include "Game/Model/GameModelBase.h"
#include "Result/Model/ResultVO.h"

// The state of the hand at a two-player or RoreDi-family table. The melds that a rejoin restored outlive `reset`.
class GameModel : public GameModelBase {
public:
    static constexpr auto NAME = "GameModel";

    GameModel() : GameModelBase(NAME) {}

    void reset() override;

    QYOPTDATA getCurOptData() const { return m_state.curOptData; }
    void setCurOptData(QYOPTDATA data) { m_state.curOptData = std::move(data); }
    // The turned-up chick.
    int getCatchChick() const { return m_state.catchChick; }
    void setCatchChick(int tile) { m_state.catchChick = tile; }
    WIN_TYPE getWinType() const { return m_state.winType; }
    void setWinType(WIN_TYPE type) { m_state.winType = type; }
    GBER_HU_TYPE getGBERHuType() const { return m_state.gberHuType; }
    void setGBERHuType(GBER_HU_TYPE type) { m_state.gberHuType = type; }

    // A private-room series.
    void setContinueSchedule(int total, int current) { m_state.series = {total, current}; }
    int getCurContinueSchedule() const { return m_state.series.current; }
    bool isContinueComplete() const { return m_state.series.total == m_state.series.current; }

    QYHANDTILES getMyNumberHandTiles() const;
    void deleteChowTiles(int seat, const Tiles& chow) { deleteChowFromHand(seat, chow, "deleteChowTiles"); }

    // The kong cells and the kong patterns are two readings of one list.
    std::vector<QYKONGCELL> getKongCells(int seat) const { return toKongCells(tilesOf(seat).kongs); }
    std::map<int, Tiles> getAllKongs() const;
    int getLastKongTile(int seat) const;
    int getKongNum(int seat, KONG_TYPE kind) const { return static_cast<int>(getTypeKong(seat, kind).size()); }
    void addKongTiles(int seat, int tile, KONG_TYPE kind) { addPatternKong(seat, {tile, TILE_PATTERN::Kong, kind}); }
    void deleteGBERKongTiles(int seat, int tile) { deleteKongTiles(seat, tile); }

    // A seat keeps the first pattern and the first winning tile that it is given.
    std::map<int, HU_TYPE> getWinner() const { return m_state.winners; }
    void addWinner(int seat, HU_TYPE type);
    void deleteWinner(int seat) { m_state.winners.erase(seat); }
    void clearWinner() { m_state.winners.clear(); }
    using GameModelBase::getHuTile;
    using GameModelBase::setHuTile;
    int getHuTile(int seat) const;
    void setHuTile(int seat, int tile);
    Tiles getHuTiles(int seat) const override;

    // The two-player ready hand, and the hands that it lays open ("bright").
    void addN2HandReadyUser(UserId userId) { m_state.n2ReadyUsers.push_back(userId); }
    bool isN2HandReady(UserId userId) const;
    bool getN2HandReady() const;
    bool getSystemPlay() const override { return GameModelBase::getSystemPlay() || getN2HandReady(); }
    bool isBrightTopoSeat(int screenSeat) const { return m_state.brightTiles.contains(screenSeat); }
    Tiles getBrightTiles(int screenSeat) const;
    // Lays a hand open, unless it is open already. The other operations change only an open hand.
    void addBrightTiles(int screenSeat, const Tiles& tiles) { m_state.brightTiles.emplace(screenSeat, tiles); }
    void addBrightTiles(int screenSeat, int tile);
    void deleteBrightTiles(int screenSeat, int tile, int count);
    void deleteBrightTiles(int screenSeat, const Tiles& tiles);
    void updateBrightKongTopoSeat(int screenSeat, int tile);

    // Hints for the player's hand, after discarding `discard` unless that is kNoTile.
    std::map<HU_TYPE, Tiles> getReadyTiles(int discard) const;
    std::map<GBER_HU_TYPE, Tiles> getGBERReadyTiles(int discard) const;
    std::vector<QYTILEINFO> getReadyTileInfos(int discard) const override;
    Tiles getReadyOutTiles(int seat) const override;
    // Whether the tile gives the player a plain win without a kong, which may not be taken from a discard.
    bool isHuGeneralNotKong(int tile) const;
    // The suit to suggest as the missing one: the shortest, and of those the one with the fewest pairs.
    int getInviteMissingSuit() const;

    // A table plays one rule set, so the two-player result is kept in the same record as any other.
    QYRESULTDATA getResultData() const { return m_state.result; }
    void setResultData(QYRESULTDATA result) { m_state.result = std::move(result); }
    RESULT_TYPE getResultType() const override { return m_state.result.result_type; }
    QYRESULTITEM getMyResultData() const;
    int getMyHuType() const { return getMyResultData().hu_data.hu_pattern; }
    std::vector<ResultVO::Reason> getResultReason() const;
    RefPtr<ResultVO> createResultVO() const;

    QYGBERRESULTDATA getGBERResultData() const { return getResultData(); }
    void setGBERResultData(QYGBERRESULTDATA result) { setResultData(std::move(result)); }
    RESULT_TYPE getGBERResultType() const { return getResultType(); }
    QYGBERRESULTITEM getGBERMyResultData() const { return getMyResultData(); }
    int getGBERMyHuType() const { return getMyHuType(); }
    std::vector<GBERResultVO::Reason> getGBERResultReason() const { return getResultReason(); }
    RefPtr<GBERResultVO> createGBERResultVO() const { return createResultVO(); }

private:
    struct State {
        QYOPTDATA curOptData;
        QYRESULTDATA result;
        int catchChick = kNoTile;
        WIN_TYPE winType = WIN_TYPE::None;
        GBER_HU_TYPE gberHuType = GBER_HU_TYPE::None;
        SeriesProgress series;
        std::map<int, HU_TYPE> winners;
        std::map<int, int> huTiles;
        std::map<int, Tiles> brightTiles;
        std::vector<UserId> n2ReadyUsers;
    };

    std::vector<ResultVO::Reason> resultReason(bool seriesMayEnd) const;

    State m_state;
};
