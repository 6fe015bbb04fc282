#pragma once

#include <memory>

#include "Game/Model/SocketChannel.h"
#include "Net/Socket/Services/MatchServiceDelegate.h"

// Hears the answer to a request for a table, and the notice that seats the player at one in any kind of room.
class MatchChannel : public SocketChannel, public MatchServiceDelegate {
public:
    MatchChannel();
    ~MatchChannel() override;

    void attach() override;
    void detach() override;

    // An answer without its result reads as accepted.
    void OnMatchTableAck(const ACKMatchTable& answer) override;
    // Only a Changsha table is accepted, and only from a notice that names the kind of room.
    // A tournament's table that comes before the board notice that puts the player in its tournament is held until
    // that notice; any other table that the player takes meanwhile replaces it.
    void OnNTFMatchTable(const NTFMatchTable& notice) override;
    // Called once a board notice has put the player in a tournament.
    void takeHeldTournamentTable();

private:
    std::unique_ptr<NTFMatchTable> m_heldTournamentTable;
};
