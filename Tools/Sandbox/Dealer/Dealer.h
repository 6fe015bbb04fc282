#pragma once

#include "Tools/Sandbox/Dealer/Table.h"

namespace sandbox {

// Seats each player who asks at a table of robots, and takes his moves there. A test reaches it under the world's lock,
// or between frames of a stepped game.
class Dealer {
public:
    Dealer(GameServer& server, World& world);

    // Null for a player who has no table.
    Table* tableOf(UserId player) const;
    // Seats the player, in place of any earlier table; Table::open() then tells him. A setup without an id gets one.
    Table& seat(UserId player, Table::Setup setup);
    void closeTable(UserId player) { m_tables.erase(player); }

    // Lets a test choose the seat, the banker or the wall of every table before it opens.
    std::function<void(Table::Setup&)> adjustSetup;
    std::function<void(Table&)> onSeated;

private:
    void listenToSeats();
    void listenToMoves();
    template <class Request>
    void onMove(MsgId id, std::function<Move(const Request&)> read);

    void match(Session& session, int roomId);
    void leave(Session& session);
    void escape(Session& session);

    GameServer& m_server;
    World& m_world;
    std::map<UserId, std::unique_ptr<Table>> m_tables;
    int m_lastTableId = 0;
};

}  // namespace sandbox
