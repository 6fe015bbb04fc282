#pragma once

#include <functional>
#include <optional>

#include "ChangSha/Rules/SeatTiles.h"
#include "Tools/Sandbox/Dealer/Offers.h"
#include "Tools/Sandbox/Socket/Timers.h"

class NTFCSBoardInfo;

namespace sandbox {

class Table;

// How a hand ended. Every map has an entry for each seat.
struct Outcome {
    CS_WIN_TYPE way = CS_WIN_TYPE::NoWinner;
    int firer = kNoSeat;
    int birdCatcher = kNoSeat;
    Tiles birds;
    std::map<int, Tiles> birdsBySeat;
    std::map<int, std::vector<QYCSHUTYPE>> wins;
    std::map<int, std::vector<CS_HU_TYPE>> handWins;
    // The points of each seat, from wins and from start-of-hand wins.
    std::map<int, int> winPoints;
    std::map<int, int> handWinPoints;

    int pointsOf(int seat) const { return winPoints.at(seat) + handWinPoints.at(seat); }
};

// One Changsha hand on the wire, from the deal to the birds. It waits for one thing at a time: a pause, or one seat's
// answer.
class Hand {
public:
    Hand(Table& table, int banker, const Tiles& wall);
    ~Hand();

    void deal();
    // Called when every player's deal animation is over; the hand does not wait for that for ever.
    void begin();
    // The player has seen the deal to its end. A clock of his that ran while the deal hid his hand starts again.
    void onDealShown();
    // A move that was not offered to that seat is ignored.
    void answer(int seat, const Move& move);
    // The seat has been handed to the server, or taken back.
    void onControlChanged(int seat);

    int banker() const { return m_banker; }
    int currentSeat() const { return m_current; }
    const SeatTiles& tilesOf(int seat) const { return m_seats.at(seat); }
    int wallSize() const { return static_cast<int>(m_wall.size()); }
    const std::optional<Outcome>& outcome() const { return m_outcome; }
    // What the hand is waiting for from that seat; empty when it is not.
    Offer offerTo(int seat) const { return m_question && m_question->seat == seat ? m_question->offer : Offer{}; }
    NTFCSBoardInfo boardFor(int seat) const;

private:
    using Continuation = std::function<void(const Move&)>;
    using Claims = std::map<int, Move>;
    struct Question {
        int seat;
        Offer offer;
        Continuation then;
    };

    void pause(double seconds, std::function<void()> then);
    void ask(int seat, Offer offer, Continuation then);
    void awaitAnswer();
    Move automaticMove() const;

    void askHandWins(int turn);
    void declareHandWin(int seat);
    void drawTurn(int seat);
    int draw(int seat);
    void takeTurn(int seat, int drawn, bool mayDeclare);
    void discard(int seat, int tile);
    void askHaiDi(int firstSeat, int turn);
    void takeHaiDi(int seat);

    void offerDiscards(const Tiles& tiles, CS_WIN_TYPE way, std::function<void()> unclaimed);
    Offer claimsOf(int seat, const Tiles& tiles, CS_WIN_TYPE way) const;
    void askClaims(Tiles tiles, CS_WIN_TYPE way, int turn, Claims claims, std::function<void()> unclaimed);
    void honour(const Claims& claims, const Tiles& tiles, CS_WIN_TYPE way);
    void meld(int seat, const Move& move);
    void kong(int seat, const Move& move, bool isClaimed);
    void shake(int seat);
    void layOutShaken(int seat);

    Outcome emptyOutcome() const;
    void win(const std::map<int, Tiles>& winningTiles, CS_WIN_TYPE way);
    void catchBirds(Outcome& outcome, int firstWinner, int winningTile);
    void finish(Outcome outcome);

    Table& m_table;
    int m_banker;
    int m_current;
    Tiles m_wall;
    TableTiles m_seats;
    // After a kong with dice or the last tile, a seat may only win or discard what it draws.
    std::array<bool, kChangShaSeats> m_isLocked{};
    Tiles m_shaken;
    int m_drawn = kNoTile;
    int m_discards = 0;
    bool m_hasBegun = false;
    bool m_isDealShown = false;
    std::optional<Question> m_question;
    std::optional<Outcome> m_outcome;
    Timers::Id m_timer;
};

}  // namespace sandbox
