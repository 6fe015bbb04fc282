#pragma once

#include "Game/Model/SocketChannel.h"
#include "Net/Socket/Services/MatchServiceDelegate.h"

// Hears the answer to a request for a table, and the notice that seats the player at one in any kind of room.
class MatchChannel : public SocketChannel, public MatchServiceDelegate {
public:
    void attach() override;
    void detach() override;

    // An answer without its result reads as accepted.
    void OnMatchTableAck(const ACKMatchTable& answer) override;
    // Only a Changsha table is accepted, and only from a notice that names the kind of room.
    void OnNTFMatchTable(const NTFMatchTable& notice) override;
};
