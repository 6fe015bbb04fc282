#pragma once

#include "Game/Model/SocketChannel.h"
#include "Net/Socket/Services/MatchServiceDelegate.h"

// Hears the answer to a request for a table, and the notice that seats the player at one in any kind of room.
class MatchChannel : public SocketChannel, public MatchServiceDelegate {
public:
    void attach() override;
    void detach() override;

    // An answer without its result is dropped.
    void OnMatchTableAck(const ACKMatchTable& answer) override;
    // Only a Changsha table is accepted, and only from a notice that gives the room, the table, the seat, the money and
    // the room's play type.
    void OnNTFMatchTable(const NTFMatchTable& notice) override;
};
