#pragma once

#include "App/Framework/Controller.h"
#include "Shared/Records/ChatRecords.h"

// Whether the others can hear the player: always in a private room, elsewhere once the game has started.
bool isTableChatOpen();

// Sends chat messages and thrown props to the table.
class ChatController : public Controller {
public:
    static constexpr auto NAME = "ChatController";

    ChatController();

private:
    void doSendChat(const QYCHATINFO& chat);
    void doSendExpression(const QYINTEREXPINFO& thrown);
};
