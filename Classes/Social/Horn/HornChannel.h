#pragma once

#include "Game/Model/SocketChannel.h"
#include "Net/Socket/Services/HornServiceDelegate.h"

// Turns the server's broadcasts, and its answers to the player's own, into loudspeaker messages.
class HornChannel final : public SocketChannel, public HornServiceDelegate {
public:
    void attach() override;
    void detach() override;

    void OnNTFUseHorn(const NTFUseHorn& broadcast) override;
    void OnACKUseHorn(const ACKUseHorn& answer) override;
};
