#pragma once

class Driver;

// Plays at a Changsha table as a person does, by touches alone: takes every win, pong and chow that is offered, and
// discards what a robot would.
class TappingPlayer {
public:
    explicit TappingPlayer(Driver& game) : m_game(game) {}

    // From the hall to the deal of the first offline hand.
    void sitDownOffline();
    // Makes the move that the table is waiting for, if any, and lets a moment pass.
    void move();
    // Moves until that many tiles are left in the wall or the result is up; throws when the hand stalls.
    void playUntilWallHas(int tiles);
    void playToResult() { playUntilWallHas(-1); }
    bool seesResult() const;

private:
    bool answerOffer();
    void discard();

    Driver& m_game;
};
