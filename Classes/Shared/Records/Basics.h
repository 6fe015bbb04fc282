#pragma once

#include <cstdint>
#include <string>

using UserId = std::uint64_t;

// A balance of beans or coins.
using Money = std::uint64_t;

// The props that the game knows by name. The server may send any other number, so records hold plain ints.
namespace PropId {
enum : int {
    Beans = 800,
    Coins = 900,
    Bomb = 1002,
    Rose = 1004,
    ResignCard = 1006,
    ScoreEraser = 1007,
    EscapeEraser = 1008,
    Horn = 1010,
    Kiss = 1015,
    Brick = 1016,
    ReliveCard = 1030,
    Ticket = 2001,
    BeanTicket = 2002,
};
}  // namespace PropId

enum class PLAY_TYPE : int {
    None = 0,
    RoreDi = 1,
    ErDingGuai = 2,
    SanDingGuai = 3,
    Zunyi = 4,
    TwoPlayer = 12,
    ChangSha = 13,
};

enum class SCENE : int {
    None = -1,
    Splash = 0,
    Hall = 1,
    Room = 2,
    Game = 3,
    Offline = 4,
    OfflineGame = 5,
    Privy = 6,
    PrivyGame = 7,
    Attached = 8,
    AttachedGame = 9,
    Competition = 10,
    CompetitionGame = 11,
};

// A failure that the player must be told of.
struct CommonError {
    int code = 0;
    std::string reason;
};
