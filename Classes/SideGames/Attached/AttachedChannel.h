#pragma once

#include "Game/Model/SocketChannel.h"
#include "Net/Socket/Services/AttachedServiceDelegate.h"

// Hands the server's messages for the running attached game to its script. It exists only while a game runs.
class AttachedChannel final : public SocketChannel, public AttachedServiceDelegate {
public:
    void attach() override;
    void detach() override;

    void OnAttachedMsg(const AttachedMsg& envelope) override;
};
