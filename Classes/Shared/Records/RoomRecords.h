#pragma once

#include "Shared/Records/Basics.h"

#include <string>

enum class RoomType { None = -1, Matched = 1, Privy = 2, Competition = 3 };

// One room of the game server. Each source fills only some fields; the rest stay zero.
struct QYROOM {
    int roomid = 0;
    RoomType roomtype{};
    PLAY_TYPE playtype{};
    int matchtype = 0;
    int costtype = 0;
    std::string roomname;
    int online_count = 0;
    int cost = 0;
    int base_point = 0;
    int money_min = 0;
    int money_max = 0;  // Negative when there is no upper limit.
    int score_min = 0;
    int deal_time = 0;
    int play_time = 0;
    int selecttime = 0;
    int selectmissingtime = 0;
    int totalgames = 0;
    int playernum = 0;
    bool floatpoint = false;
    bool duelmatch = false;
    int gameid = 0;
};
