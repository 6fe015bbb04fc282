#pragma once

#include "Game/Model/SocketChannel.h"
#include "Net/Socket/Services/MatchServiceDelegate.h"

// Hears the answer to a request for a table, and the notice that seats the player at one in any kind of room.
class MatchChannel : public SocketChannel, public MatchServiceDelegate {
public:
    void attach() override;
    void detach() override;

    void OnMatchTableAck(const ACKMatchTable& answer) override;
    // Only a Changsha table is accepted.
    void OnNTFMatchTable(const NTFMatchTable& notice) override;
};
