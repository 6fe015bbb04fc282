#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Shared/Records/Basics.h"
#include "Shared/Records/TileRecords.h"

// Every rule set plays on the same table, so these records serve them all; the Changsha names are aliases.
// A real seat is the server's number of a seat. A screen seat is counted from the player's own.

// The screen seats of a table of four, which are also the four sides (directions) of any table. They are plain
// numbers because they index lists.
namespace SEAT {
inline constexpr int Self = 0;
inline constexpr int Right = 1;
inline constexpr int Opposite = 2;
inline constexpr int Left = 3;
}  // namespace SEAT

// An unknown play type seats four.
constexpr int getSeatCount(PLAY_TYPE playType) {
    if (playType == PLAY_TYPE::ErDingGuai || playType == PLAY_TYPE::TwoPlayer) return 2;
    return playType == PLAY_TYPE::SanDingGuai ? 3 : kMaxSeats;
}

constexpr bool isValidSeat(int seat, PLAY_TYPE playType) {
    return seat >= 0 && seat < getSeatCount(playType);
}

// The table user id of the player in the games against robots.
inline constexpr UserId kOfflineUserId = 999999;

inline constexpr int kNoCountdown = -1;

using RedBagId = std::uint64_t;

// The state of a user at a table, as the server numbers it.
enum class SEAT_STATE {
    Unknown = -65535,  // The table has not announced the user.
    None = 0,
    Joined = 1,  // At the table, without a seat.
    Seated = 2,
    Ready = 3,
    Playing = 4,
    Present = 5,  // Holds no seat, but still counts as company in a private room.
};

// The steps of a hand, in their order up to the result. The numbers never leave the client.
enum class PROCESS {
    None = -1,
    Join = 0,
    SitDown = 1,
    Ready = 2,
    Start = 3,
    Dice = 4,
    Deal = 5,
    Grab = 6,
    Discard = 7,
    Pong = 8,
    Kong = 9,
    Hu = 10,
    HandReady = 11,  // 报听
    Catch = 12,      // 扎鸟 or 捉鸡: birds or chicks are caught.
    Draw = 13,       // 黄牌: the wall ran out.
    Result = 14,
    Chow = 15,

    // Changsha only.
    HandHu = 16,
    KongYao = 17,
    HaiDi = 18,

    // Never at a Changsha table.
    SelectMissing = 19,
    N2Ready = 20,
};
using CS_PROCESS = PROCESS;

// What the server grants a seat at a two-player or RoreDi-family table.
enum class TOKEN_TYPE {
    None = 0,
    Discard = 1,
    Grab = 2,
    Hu = 3,
    Pong = 4,
    Kong = 5,
    HandReady = 6,
    CatchChick = 7,
    SelectMissing = 8,
    Chow = 9,
    N2Ready = 12,
};

// What the server grants a seat at a Changsha table.
enum class CS_TOKEN_TYPE {
    None = 0,
    Discard = 1,
    Grab = 2,
    Hu = 3,
    Pong = 4,
    Kong = 5,
    Chow = 6,
    Pass = 7,
    HandHu = 8,
    KongYao = 9,
    HaiDi = 11,
};

enum class TRUSTEESHIP { On = 0, Off = 1 };

// The icon that flashes beside a seat. The numbers never leave the client.
enum class ACTION_TYPE {
    Pong = 0,
    Kong = 1,
    Hu = 2,
    Ready = 3,
    ChargeChick = 4,
    DutyChick = 5,
    SelfDrawn = 6,
    Fire = 7,  // The seat's discard fed the win.
    Earthly = 8,
    Heavenly = 9,
    MissingSuit = 10,
    Chow = 11,
    KongYao = 12,
    HandHu = 13,
};

// A mark that stays on a seat for the hand. The numbers never leave the client.
enum class ROLE_MARK {
    Banker = 0,
    ChargeChick = 1,
    DutyChick = 2,
    ExposedKong = 3,    // The dot-bean counter.
    ConcealedKong = 4,  // The stuffy-bean counter.
    AddedKong = 5,      // The climb-bean counter.
    Ready = 6,
    MissingSuit = 7,
};

// The counter that shows a seat's kongs of one kind.
constexpr ROLE_MARK getMarkKong(KONG_TYPE kind) {
    if (kind == KONG_TYPE::Concealed) return ROLE_MARK::ConcealedKong;
    return kind == KONG_TYPE::Exposed ? ROLE_MARK::ExposedKong : ROLE_MARK::AddedKong;
}

enum class FUNC_MENU { Show = 0, Hide = 1 };

enum class REDBAG_LAYER { Show = 0, Remove = 1 };

// The stages of the wait for a table.
enum class MATCH_TIP {
    Waiting = 0,
    TakingLong = 1,
    GiveUp = 2,
    KeepWaiting = 3,
};

struct QYSEAT {
    int realSeat = 0;
    int seat = 0;  // The screen seat.
    UserId userId = 0;
    SEAT_STATE state = SEAT_STATE::None;

    bool operator==(const QYSEAT&) const = default;
};

// A step of the hand, with the screen seat that it waits for and the seconds that the seat has.
struct ProcessStep {
    PROCESS step = PROCESS::None;
    int countdown = kNoCountdown;
    int seat = kNoSeat;

    bool operator==(const ProcessStep&) const = default;
};

// A draw, a discard or a claim. Without a seat it stands for no action.
struct QYTILEPLAY {
    int seat = kNoSeat;  // The screen seat; a meld view is given its direction here.
    int tile = kNoTile;
    TILE_PATTERN pattern = TILE_PATTERN::None;  // The meld that a claim makes.
    KONG_TYPE kongType = KONG_TYPE::None;
    std::vector<int> chowTiles;  // The claimed tile, then the two that leave the hand.
    bool isMulti = false;        // The tiles of a kong-yao are discarded together.
    std::vector<int> tiles;      // All the tiles of a Changsha discard.

    bool operator==(const QYTILEPLAY&) const = default;
};
using QYCSTILEPLAY = QYTILEPLAY;

// The options offered to a seat.
struct QYTOKENOPTION {
    int seat = 0;  // The real seat.
    std::vector<OPT_TYPE> options;
    std::map<OPT_TYPE, std::vector<int>> option_tiles;  // The tiles that each option may be taken with.
    std::vector<int> aux_tiles;                         // The hand, from which the runs of a chow are formed.

    bool operator==(const QYTOKENOPTION&) const = default;
};
using QYCSTOKENOPTION = QYTOKENOPTION;

// The player's answer to an offer. The first of `tiles` is the chosen tile: kNoTile for a pass, the suit for the
// missing suit, and for a chow the lowest tile of the run, which the claimed tile follows.
struct OptionChoice {
    std::vector<int> tiles;
    OPT_TYPE option = OPT_TYPE::Pass;

    bool operator==(const OptionChoice&) const = default;
};
using CSOptionChoice = OptionChoice;

struct QYACTIONTYPE {
    int seat = kNoSeat;  // The screen seat.
    ACTION_TYPE action = ACTION_TYPE::Pong;
    int value = 0;  // The missing suit.

    bool operator==(const QYACTIONTYPE&) const = default;
};
using QYCSACTIONTYPE = QYACTIONTYPE;

struct QYROLEMARK {
    ROLE_MARK kind = ROLE_MARK::Banker;
    int value = 0;       // The banker's streak, the number of kongs or the missing suit; 0 hides the charge chick.
    int seat = kNoSeat;  // The screen seat.

    bool operator==(const QYROLEMARK&) const = default;
};
using QYCSROLEMARK = QYROLEMARK;

// Tiles as they are shown: `seat` is a screen seat, and the direction when a row of tiles is laid out.
using QYVIEWHANDTILES = QYHANDTILES;
using QYKONGYAOINFO = QYHANDTILES;

// A seat's melds as a rejoin restores them.
struct QYBOARDTILEINFO {
    int seat = 0;
    std::vector<QYTILEPATTERNITEM> melds;
    int hand_left = 0;

    bool operator==(const QYBOARDTILEINFO&) const = default;
};
using QYCSBOARDTILEINFO = QYBOARDTILEINFO;

// One tile that would complete the player's hand.
struct QYTILEINFO {
    int tile = kNoTile;
    int remain = 0;  // The copies that the player has not seen.
    int score = 0;
    int hu_type = 0;  // A HU_TYPE, GBER_HU_TYPE or CS_HU_TYPE, by the play type.

    bool operator==(const QYTILEINFO&) const = default;
};
using QYCSTILEINFO = QYTILEINFO;

// The tile of the own hand that is being touched; the tag tells equal tiles apart.
struct QYTOUCHTILEINFO {
    int tile = kNoTile;
    int tag = -1;

    bool operator==(const QYTOUCHTILEINFO&) const = default;
};

// What the deal needs to know of the two dice.
struct DiceRoll {
    int sum = 0;
    int smaller = 0;

    bool operator==(const DiceRoll&) const = default;
};

// How many birds hit a screen seat, and the screen seat that caught them.
struct BirdHits {
    int seat = kNoSeat;
    int num = 0;
    int winPlayer = kNoSeat;

    bool operator==(const BirdHits&) const = default;
};

// How many copies of the turned-up chick a screen seat holds.
struct ChickCount {
    int seat = kNoSeat;
    int num = 0;

    bool operator==(const ChickCount&) const = default;
};

// The beans that a start-of-hand win moves to or from a screen seat.
struct QYCSBEANRESULTACTION {
    int seat = kNoSeat;
    int amount = 0;
};

// How far a private-room series has come.
struct SeriesProgress {
    int total = -1;
    int current = -1;

    bool operator==(const SeriesProgress&) const = default;
};

// The hand that a player shows with the two-player ready declaration.
struct QYGBERHANDREADY {
    UserId user_id = 0;
    std::vector<int> tiles;
};

// A change to the player's props that the game server reports.
struct QYPROPCHGINFO {
    int propId = 0;
    int change = 0;
    std::uint64_t current = 0;
    int type = 0;
};
