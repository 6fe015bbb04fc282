#pragma once

#include "Shared/Records/Basics.h"

#include <string>

// The chat id of a typed text. Lower ids are quick phrases (from 0) and expressions (from 100).
inline constexpr int kTypedChatId = 1000;

// A chat message to send; only a typed one carries a text.
struct QYCHATINFO {
    UserId toUserId = 0;  // 0 is the whole table
    int chatId = 0;
    std::string text;
};

// Props thrown at a player. A request leaves the thrower at 0.
struct QYINTEREXPINFO {
    UserId fromUserId = 0;
    UserId toUserId = 0;
    int propId = 0;
    int count = 0;
};

// One line of the chat history.
struct QYCHATRECORDINFO {
    UserId userId = 0;
    std::string nick;
    std::string content;

    bool operator==(const QYCHATRECORDINFO&) const = default;
};

// A chat message to show at a screen seat, which is -1 for a sender who is not at the table.
struct ChatAction {
    int seatid = -1;
    int chatid = 0;
    std::string chatmsg;
};

// A change of charm to show at a screen seat.
struct CharmChange {
    int seatid = -1;
    int charmchange = 0;
};
