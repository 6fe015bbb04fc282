#pragma once

#include "Tools/Drive/Driver.h"
#include "Tools/Sandbox/Dealer/Notices.h"
#include "Tools/Sandbox/Dealer/Table.h"

class DeckBase;
class TouchTile;

// The player at a matched Changsha table of the sandbox, on real seat 2, with the first banker to the left.
class OnlineTable {
public:
    // A silent dealer seats everybody and then leaves the hand to scripted notices.
    enum class Dealer { Plays, Silent };

    static constexpr int kRoomId = 1301;
    static constexpr int kMySeat = 2;

    // From the hall to the table, where the start button waits.
    explicit OnlineTable(Driver& game, Dealer dealer = Dealer::Plays);

    // Taps the start button and waits for the company.
    void sitDown();

    // The table as the server has it.
    sandbox::Table* operator->() const;
    // Sends a notice and lets the game handle it.
    void send(MsgId id, const google::protobuf::Message& notice) const;
    void sendToken(int seat, const sandbox::Offer& offer) const;
    // Starts a scripted hand, and waits until the tiles stand.
    void deal(const sandbox::Tiles& hand) const;

    DeckBase& deck() const;
    // The tile as the player's hand shows it; null while it does not.
    TouchTile* handTile(int tile) const;
    void discard(int tile) const;
    // If the dealer is waiting for the player and the screen offers it, does what a robot would.
    void move() const;
    // Plays on until the condition holds.
    void playUntil(const std::function<bool()>& condition, const std::string& what) const;
    void playToResult() const;
    // By the button of either form of the result.
    void closeResult() const;

private:
    Driver& m_game;
};
