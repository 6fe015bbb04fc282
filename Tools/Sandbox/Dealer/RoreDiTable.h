#pragma once

#include <map>
#include <optional>

#include "Net/Socket/Protocol/rulesProtocol.pb.h"
#include "Shared/Records/GameRuleRecords.h"
#include "Shared/Records/TableRecords.h"
#include "Tools/Sandbox/Player.h"
#include "Tools/Sandbox/Socket/GameServer.h"

namespace sandbox {

class World;

// A table of the RoreDi rules: the player and three robots, number tiles only, no chows, and the first one of bamboo
// that is discarded is a chick. The dealer never seats a player at such a table, so a test or a gallery page opens
// one itself. While it lives it answers the hand's requests in place of the dealer.
//
// Its settlement is a plain one of its own: a win is worth its pattern's points, paid by the discarder or, when
// self-drawn, by each other seat; a kong is paid by its feeder or by every other seat.
class RoreDiTable {
public:
    static constexpr int kSeats = 4;

    struct Setup {
        int playerSeat = 0;
        int banker = 0;
        // As the room says: the seconds to discard, and to answer a claim.
        int playTime = 15;
        int selectTime = 10;
        int basePoint = 100;
        // Dealt from the front: fourteen to the banker, then thirteen to each seat after it; the rest is the wall.
        // Empty for a wall shuffled anew for each hand.
        std::vector<int> wall;
    };

    struct Seat {
        std::vector<int> hand;
        std::vector<int> outs;  // Oldest first.
        std::vector<int> pongs;
        std::map<int, KONG_TYPE> kongs;

        std::vector<int> kongTiles() const;
    };

    // What a seat may do, with the tiles that each kind may be used on.
    using Offer = std::map<TOKEN_TYPE, std::vector<int>>;
    // A move of kind None passes.
    struct Move {
        TOKEN_TYPE kind = TOKEN_TYPE::None;
        int tile = kNoTile;
    };

    RoreDiTable(GameServer& server, World& world, UserId player, Setup setup);
    ~RoreDiTable();

    // Tells the player who sits where.
    void open();
    // The turns begin when the player's deal is over, or after a while.
    void startHand();
    // What a rejoining player is sent.
    NTFBoardInfo board() const;

    std::int64_t userAt(int seat) const;
    const Seat& seat(int seat) const { return m_seats.at(seat); }
    int wallSize() const { return static_cast<int>(m_wall.size()); }
    bool isPlaying() const { return m_isPlaying; }
    // What the hand waits for from that seat; empty when it is not.
    Offer offerTo(int seat) const;
    bool isInTrusteeship() const { return m_isInTrusteeship; }
    // The result of the last hand.
    const std::optional<NTFResult>& result() const { return m_result; }

private:
    using Continuation = std::function<void(const Move&)>;
    struct Question {
        int seat;
        Offer offer;
        Continuation then;
    };
    struct Win {
        int seat;
        int tile;
    };

    void listen();
    template <class Request>
    void onMove(MsgId id, std::function<Move(const Request&)> read);
    void send(MsgId id, const GameServer::Message& message) const;
    bool isRobot(int seat) const { return seat != m_setup.playerSeat; }
    bool isAutomatic(int seat) const { return isRobot(seat) || m_isInTrusteeship || m_isAutoPlaying; }
    void setTrusteeship(bool on);

    void pause(double seconds, std::function<void()> then);
    void ask(int seat, Offer offer, Continuation then);
    void awaitAnswer();
    void answer(int seat, const Move& move);
    Move robotMove(int seat, const Offer& offer) const;

    void begin();
    void drawTurn(int seat, bool afterKong);
    void takeTurn(int seat, int drawn, bool afterKong, bool hasClaimed);
    void discard(int seat, int tile);
    void askClaims(int discarder, int tile, int turn, std::map<int, Move> claims);
    void claim(int seat, const Move& move, int discarder);
    void kong(int seat, int tile, KONG_TYPE kind, int feeder);

    void win(const std::vector<Win>& winners, WIN_TYPE way, int firer);
    void finish(NTFResult result, const std::vector<Win>& winners);

    GameServer& m_server;
    World& m_world;
    UserId m_player;
    Setup m_setup;
    std::array<Player, kSeats> m_robots;
    Player* m_me;

    std::array<Seat, kSeats> m_seats;
    std::vector<int> m_wall;
    int m_current = 0;
    int m_lastKonger = kNoSeat;  // No discard has followed this seat's kong yet.
    std::optional<NTFChickData> m_chargeChick;
    std::optional<NTFChickData> m_dutyChick;
    std::vector<PointData> m_kongPayments;
    bool m_isPlaying = false;
    bool m_hasBegun = false;
    bool m_isInTrusteeship = false;
    bool m_isAutoPlaying = false;
    std::optional<Question> m_question;
    std::optional<NTFResult> m_result;
    Timers::Id m_timer;
};

}  // namespace sandbox
