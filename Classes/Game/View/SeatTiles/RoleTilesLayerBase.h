#pragma once

#include "Game/View/SeatTiles/PongKongNode.h"
#include "Game/View/SeatTiles/RolePlayNode.h"
#include "Game/View/SeatTiles/TileHandInBase.h"
#include "Game/View/Voices.h"

// All the tiles of a table but the own hand: the other seats' hands and melds, and every seat's discards. Seats are
// screen seats, and a call for one that the table does not have changes nothing. `count` is the size of the seat's
// hand after the move.
class RoleTilesLayerBase : public Layer {
public:
    // The hands and the meld flights start with seat 1; the discard areas start with the own seat.
    const std::vector<TileHandInBase*>& getTileHandIns() const { return m_hands; }
    const std::vector<PongKongNode*>& getPongKongs() const { return m_meldFlights; }
    const std::vector<RolePlayNode*>& getRolePlayNodes() const { return m_discards; }

    // Hands.
    void updateDeck();
    void grab(const QYTILEPLAY& play);
    void updateAfterHu();
    void showBoardTiles();
    void userTilesClear(int seat);
    // The discards are cleared by tilePlayedClear().
    virtual void clear();

    // Discards. The player's own starts to fly with tilePlayBegin(), before the game has confirmed it.
    void tilePlayBegin(const QYTILEPLAY& play);
    void tilePlay(const QYTILEPLAY& play, int count);
    void tilePlayEnd(const QYTILEPLAY& play);
    void tileRefreshOut(const QYVIEWHANDTILES& discards, bool keepsArrow);
    void tilePlayedClear();
    void removeTileStand(int seat);
    // Removes the arrows of all other seats.
    void removeArrow(int seat);
    // Where the seat's discard starts its flight, in the coordinates of its discard area.
    Vec2 getUserDeckPlayInfo(int seat) const;

    // The claims of the other seats.
    void addPong(const QYTILEPLAY& play, int count);
    void addKong(const QYTILEPLAY& play, int count);
    void addChow(const QYTILEPLAY& play, int count);
    void pongkongActionEnd(const QYTILEPLAY& play);
    void updateKongGrab(const QYTILEPLAY& play);

    void showSameTile(const QYTOUCHTILEINFO& touched);
    void resetShowSameTile(const QYTOUCHTILEINFO& released);
    void resetShowSameTiles();

protected:
    // Fills the table with hands of the class Hand and meld flights of the class Flights.
    template <class Hand, class Flights>
    void addSeats(int seatTotal) {
        m_seatTotal = seatTotal;
        for (int seat = 1; seat < seatTotal; ++seat) addHand(seat, make<Hand>(directionOfSeat(seat, seatTotal)));
        for (int seat = 0; seat < seatTotal; ++seat) addDiscards(seat);
        for (int seat = 1; seat < seatTotal; ++seat) addFlights(seat, make<Flights>(directionOfSeat(seat, seatTotal)));
    }

    virtual TableVoices voices() const = 0;

    // Null for the own seat too.
    TileHandInBase* handOf(int seat) const {
        return seat > SEAT::Self && seat < m_seatTotal ? m_hands[seat - 1] : nullptr;
    }

private:
    void addHand(int seat, const RefPtr<TileHandInBase>& hand);
    void addDiscards(int seat);
    void addFlights(int seat, const RefPtr<PongKongNode>& flights);
    float getHandScale() const { return m_seatTotal == 2 ? 1.23f : 0.93f; }

    RolePlayNode* discardsOf(int seat) const { return seat >= 0 && seat < m_seatTotal ? m_discards[seat] : nullptr; }
    PongKongNode& flightsOf(int seat) const { return *m_meldFlights.at(seat - 1); }
    void confirmOwnDiscard(int tile);

    int m_seatTotal = 0;
    std::vector<TileHandInBase*> m_hands;
    std::vector<RolePlayNode*> m_discards;
    std::vector<PongKongNode*> m_meldFlights;
};
