#pragma once

#include <vector>

// A tile id is suit * 16 + face, with faces counted from 0.
inline constexpr int kNoTile = -1;
inline constexpr int kNoSeat = -1;
inline constexpr int kNoSuit = -1;
inline constexpr int kMaxSeats = 4;

enum class TILE_SUIT { Characters = 0, Bamboo = 1, Dots = 2 };

enum class KONG_TYPE {
    None = -1,
    Concealed = 0,  // 闷豆: four tiles from the hand.
    Added = 1,      // 爬坡豆: the fourth tile added to an own pong.
    Exposed = 2,    // 点豆: three tiles from the hand and another seat's discard.
};

enum class TILE_PATTERN { None = 0, Pair = 1, Pong = 2, Kong = 3, Chow = 5 };

// What a seat may do with a tile, under any of the rule sets. The numbers never leave the client.
enum class OPT_TYPE {
    Discard = 0,  // A robot's choice; never offered to the player.
    Pass = 1,
    Pong = 2,
    Kong = 3,
    Hu = 4,
    Ready = 5,
    Chow = 6,

    // Changsha only.
    HandHu = 7,   // 起手胡, the start-of-hand win.
    KongYao = 8,  // 杠摇, the kong with dice.
    HaiDi = 9,    // 要海底, taking the last tile of the wall.

    // Never at a Changsha table.
    SelectMissing = 10,  // 定缺, choosing the missing suit.
    N2Ready = 11,        // The two-player ready hand, which is shown to the opponent.
};

// Some tiles of one seat, usually its concealed hand.
struct QYHANDTILES {
    int seat = 0;
    std::vector<int> tiles;

    bool operator==(const QYHANDTILES&) const = default;
};

// One exposed meld or kong. A chow goes by its lowest tile.
struct QYTILEPATTERNITEM {
    int tile = kNoTile;
    TILE_PATTERN pattern = TILE_PATTERN::None;
    KONG_TYPE kongType = KONG_TYPE::None;

    bool operator==(const QYTILEPATTERNITEM&) const = default;
};

// One kong as the result screens show it.
struct QYKONGCELL {
    KONG_TYPE kong_type = KONG_TYPE::Concealed;
    int tile = kNoTile;

    bool operator==(const QYKONGCELL&) const = default;
};

// The kongs that a seat may declare; `kongType` is the kind of the first.
struct QYKONG {
    std::vector<int> tiles;
    bool found = false;
    KONG_TYPE kongType = KONG_TYPE::None;

    bool operator==(const QYKONG&) const = default;
};

// The tile that a kong check is about; without a tile it is the seat's turn with nothing drawn.
struct QYTILEDATA {
    int tile = kNoTile;
    bool inPong = false;
    bool selfDrawn = false;
};
