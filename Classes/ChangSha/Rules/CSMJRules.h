#pragma once

#include <map>
#include <vector>

#include "ChangSha/Rules/SeatTiles.h"

// The whole truth of one hand, as its dealer knows it: the wall, every seat's tiles, the current tile and the claims
// on it. Seats are 0 to 3.
class CSMJRules {
public:
    using Tiles = std::vector<int>;
    using Queue = std::vector<QYCSOPT>;

    // Empties the table for a new hand.
    void ReSet();

    // Deals from the front of `shuffled`; the rest becomes the wall.
    void DealCard(int banker, int playerCount, const Tiles& shuffled);
    const Tiles& GetWallCardIds() const { return m_wall; }
    int GetWallCardLeftNum() const { return static_cast<int>(m_wall.size()); }
    // Takes the wall's front tile; kNoTile when it is empty.
    int DrawCard();

    void SetSubPlayType(int playType) { m_subPlayType = playType; }
    int getCurSeat() const { return m_curSeat; }
    void setCurSeat(int seat) { m_curSeat = seat; }
    int getTokenSeat() const { return m_tokenSeat; }
    void setTokenSeat(int seat) { m_tokenSeat = seat; }

    void setCurGrabTile(int tile);
    void setCurDiscardTile(int tile);
    int getCurTile() const { return m_curTile; }
    // Whether the current tile was drawn rather than discarded.
    bool getGrabState() const { return m_grabState; }

    const SeatTiles& tilesOf(int seat) const { return m_seats.at(seat); }
    Tiles& GetPlayerHandCards(int seat) { return m_seats.at(seat).hand; }

    void addHandTiles(int seat, int tile) { m_seats.at(seat).hand.push_back(tile); }
    void deleteHandTiles(int seat, int tile, int count) { m_seats.at(seat).deleteHandTiles(tile, count); }

    void addOutTiles(int seat, int tile) { m_seats.at(seat).outs.push_back(tile); }
    void deleteOutTiles(int seat, int tile) { m_seats.at(seat).deleteOut(tile); }
    const Tiles& getOutTiles(int seat) const { return tilesOf(seat).outs; }
    auto getAllOutTiles() const { return bySeat(m_seats, &SeatTiles::outs); }

    void addChowTiles(int seat, const Tiles& chow) { m_seats.at(seat).chows.push_back(chow); }
    auto getAllChows() const { return bySeat(m_seats, &SeatTiles::chows); }

    void addPongTiles(int seat, int tile) { m_seats.at(seat).pongs.push_back(tile); }
    void deletePongTiles(int seat, int tile) { m_seats.at(seat).deletePong(tile); }
    const Tiles& getPongTiles(int seat) const { return tilesOf(seat).pongs; }
    auto getAllPongs() const { return bySeat(m_seats, &SeatTiles::pongs); }

    void addPatternKong(int seat, const QYCSTILEPATTERNITEM& kong) { m_seats.at(seat).kongs.push_back(kong); }
    void deleteKongTiles(int seat, int tile) { m_seats.at(seat).deleteKong(tile); }
    const std::vector<QYCSTILEPATTERNITEM>& getPatternKong(int seat) const { return tilesOf(seat).kongs; }
    Tiles getKongTiles(int seat) const { return tilesOf(seat).kongTiles(); }
    Tiles getTypeKong(int seat, CS_KONG_TYPE type) const { return tilesOf(seat).kongTiles(type); }
    auto getAllPatternKongs() const { return bySeat(m_seats, &SeatTiles::kongs); }

    void addHandHu(int seat, const std::vector<CS_HU_TYPE>& types) { m_seats.at(seat).handHu = types; }
    void deleteHandHu(int seat) { m_seats.at(seat).handHu.clear(); }
    const std::vector<CS_HU_TYPE>& getHandHu(int seat) const { return tilesOf(seat).handHu; }
    auto getAllHandHu() const { return bySeat(m_seats, &SeatTiles::handHu); }

    // The claims that seats have chosen, in the order chosen. A seat's option is queued once.
    void doQuenePush(const QYCSOPT& claim);
    const Queue& getQuene() const { return m_queue; }
    void doQueneClear() { m_queue.clear(); }

    // The claims that each seat could still choose.
    void doAllQueuePush(int seat, Queue claims) { m_allQueues[seat] = std::move(claims); }
    const std::map<int, Queue>& getAllQueue() const { return m_allQueues; }
    void doQueneClearBySeat(int seat) { m_allQueues[seat].clear(); }
    void doAllQueneClear() { m_allQueues.clear(); }

    // Each names the first seat that can make the claim on the tile of `seat`, or kNoSeat.
    int CheckPong(int seat, int tile) const;
    int CheckChow(int seat, int tile) const;
    int CheckKong(int seat, int tile, bool ownTurn) const;

    bool CheckPlayValid(int seat, const Tiles& tiles) const;
    // The tile played for an absent player: the last of his hand, or kNoTile.
    int HostingPlay(int seat) const;

private:
    int m_curSeat = 0;
    int m_tokenSeat = 0;
    Tiles m_wall;
    TableTiles m_seats;
    int m_subPlayType = -1;
    int m_curTile = kNoTile;
    bool m_grabState = false;
    std::map<int, Queue> m_allQueues;
    Queue m_queue;
};
