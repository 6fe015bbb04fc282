#pragma once

#include "Shared/Records/Basics.h"
#include "Shared/Records/RoomRecords.h"

#include <cstdint>
#include <string>

// Where a wish to join the duel comes from.
enum class DUEL_ENTRY { HornLink = 0, PlayAgain = 1 };

enum class DUEL_MENU { Locked = 0, Unlocked = 1 };

enum class RELIVE_DIALOG { Show = 0, Remove = 1 };

// The terms of the duel. Of the room only the id, the name and the least beans are known.
struct QYDUELMATCHCONFIG {
    QYROOM room;
    PLAY_TYPE playtype = PLAY_TYPE::None;
    std::string time;         // the daily opening windows, such as "12:00-14:00,20:00-22:00"
    int loserselecttime = 0;  // seconds for the loser to choose revenge
    int loserchargetime = 0;  // seconds for the loser to use a relive card
    int winnerwaittime = 0;   // seconds that the winner waits for the loser
    std::int64_t winloselimit = 0;
};
