#pragma once

#include <memory>

#include "Tools/Sandbox/Dealer/GuessBook.h"
#include "Tools/Sandbox/Dealer/Hand.h"
#include "Tools/Sandbox/Socket/GameServer.h"
#include "Tools/Sandbox/World.h"

namespace sandbox {

// One player and three robots, from the match until the player leaves. Everything here runs under the world's lock.
class Table {
public:
    struct Setup {
        int id = 0;
        // As the web server describes a room: "roomid", "roomtype", "base_point", "cost", "play_time"...
        Json room;
        int playerSeat = 0;
        int firstBanker = 0;
        // Whether hands win and lose beans, and whether the first one starts without the player's word.
        bool movesBeans = true;
        bool startsAtOnce = true;
        // The rules that a private room may change.
        int birds = 4;
        bool allowsHandWins = true;
    };

    Table(GameServer& server, World& world, UserId player, Setup setup);
    ~Table();

    // Tells the player of the seat and of the others at the table.
    void open();
    void onReady();
    void startHand();
    // The player is out of reach until rejoin(), which brings his table up to date.
    void onPlayerGone() { m_isPlayerAway = true; }
    void rejoin(std::uint32_t lastSeq);

    void setTrusteeship(int seat, bool on);
    void setAutoPlay(bool on);
    GuessBook& guesses() { return m_guesses; }
    // The next hand is dealt from the front of these tiles: fourteen to the banker, then thirteen to each other seat.
    void stackWall(Tiles wall) { m_stackedWall = std::move(wall); }

    // Run just before the first notice of a hand, once the hand is decided but before its result goes out, and just
    // after its last notice.
    std::function<void()> onHandStarting;
    std::function<void(const Outcome&)> onHandDecided;
    std::function<void(const Outcome&)> onHandEnded;

    // The running hand, or else the last one; null before the first.
    Hand* hand() const { return m_hand.get(); }
    bool isPlaying() const { return m_hand && !m_hand->outcome(); }
    int handsPlayed() const { return m_handsPlayed; }
    const Json& room() const { return m_setup.room; }
    int basePoint() const { return room()["base_point"].integer(); }
    bool movesBeans() const { return m_setup.movesBeans; }
    int birds() const { return m_setup.birds; }
    bool allowsHandWins() const { return m_setup.allowsHandWins; }
    int playerSeat() const { return m_setup.playerSeat; }
    Player& playerAt(int seat);
    std::int64_t userAt(int seat) { return seat == kNoSeat ? 0 : static_cast<std::int64_t>(playerAt(seat).id); }

    bool isRobot(int seat) const { return seat != playerSeat(); }
    bool isInTrusteeship(int seat) const { return !isRobot(seat) && m_isInTrusteeship; }
    // Automatic play keeps a ready hand as it is.
    bool keepsHand(int seat) const { return !isRobot(seat) && m_isAutoPlaying; }
    bool isAutomatic(int seat) const { return isRobot(seat) || m_isInTrusteeship || m_isAutoPlaying; }

    // Robots hear nothing.
    void send(int seat, MsgId id, const GameServer::Message& message);
    void sendToAll(MsgId id, const GameServer::Message& message) { send(playerSeat(), id, message); }

    // For the hand.
    GameServer& server() const { return m_server; }
    int rollDie() { return m_world.random(1, 6); }
    void settle();

private:
    void sendSeating();
    void sendEnding();
    void chargeRoomFee();
    void pay(const Outcome& outcome);

    GameServer& m_server;
    World& m_world;
    UserId m_player;
    Setup m_setup;
    std::array<Player, kChangShaSeats> m_robots;
    std::array<int, kChangShaSeats> m_beansWon{};
    std::unique_ptr<Hand> m_hand;
    GuessBook m_guesses{*this, m_world};
    Tiles m_stackedWall;
    int m_banker;
    int m_bankerStreak = 0;
    int m_handsPlayed = 0;
    std::uint32_t m_seq = 0;
    std::uint32_t m_resultSeq = 0;
    bool m_isPlayerAway = false;
    bool m_isInTrusteeship = false;
    bool m_isAutoPlaying = false;
    Timers::Id m_startTimer;
};

}  // namespace sandbox
