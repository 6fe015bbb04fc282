#pragma once

#include "Shared/Records/Basics.h"
#include "Shared/Records/RichTextRecords.h"

#include <string>
#include <vector>

enum class HORN_TYPE {
    None = 0,
    Player = 1,
    System = 2,
    SystemNotice = 3,
    BetPrize = 4,
    Congratulation = 7,
    Exchange = 8,
    TaskFinish = 9,
    DuelResult = 10,
    DuelStart = 11,
    AttachedGameWin = 12,
    AttachedGameTycoon = 13,
    MammonPrize = 14,
    CompetitionPrize = 15,
};

enum class PLAYER_HORN_TYPE { Plain = 0, PrivyInvitation = 1 };

// The server's answer to a message of the player's own.
enum class HORN_RESULT { Sent = 0, NoHornLeft = 1, AccountFrozen = 2, TooFewGames = 3, Muted = 4 };

// The card that a loudspeaker count button sits on.
enum class HORN_MENU { ChatCard = 0, HornCard = 1 };

// Someone named in a message; the id is 0 where the announcement has none.
struct QYHORNUSERINFO {
    UserId userId = 0;
    std::string nick;
};

// One loudspeaker message. A duel result names the winner first, then the loser.
struct QYHORNINFO {
    HORN_TYPE type = HORN_TYPE::None;
    std::vector<QYHORNUSERINFO> users;
    std::string content;
    PLAYER_HORN_TYPE playerHornType = PLAYER_HORN_TYPE::Plain;
    std::string playerHornInfo;  // the serialised `PrivyPK` of an invitation
};

// A message that the player wants to broadcast.
struct PlayerHornRequest {
    HORN_TYPE horntype = HORN_TYPE::Player;
    std::string horncontent;
    PLAYER_HORN_TYPE playerhorntype = PLAYER_HORN_TYPE::Plain;
    std::string playerhorninfo;
};

// What became of a message of the player's own.
struct UseHornResult {
    HORN_RESULT resultid = HORN_RESULT::Sent;
    PLAYER_HORN_TYPE horntype = PLAYER_HORN_TYPE::Plain;
};
