#pragma once

#include <map>
#include <string>
#include <vector>

#include "Shared/Records/TileRecords.h"

using CS_KONG_TYPE = KONG_TYPE;
using CS_TILE_PATTERN = TILE_PATTERN;
using CS_OPT_TYPE = OPT_TYPE;
using QYCSHANDTILES = QYHANDTILES;
using QYCSTILEPATTERNITEM = QYTILEPATTERNITEM;
using QYCSKONG = QYKONG;
using QYCSTILEDATA = QYTILEDATA;

// The patterns that a Changsha hand scores.
enum class CS_HU_TYPE {
    None = -1,

    // Read from the tiles of a winning hand.
    Plain = 0,                   // 平胡
    AllPongs = 1,                // 碰碰胡
    OneSuit = 2,                 // 清一色
    AllTwoFiveEight = 3,         // 将将胡
    AllMelded = 4,               // 全求人
    SevenPairs = 5,              // 七对
    LuxurySevenPairs = 6,        // 豪华七对
    DoubleLuxurySevenPairs = 7,  // 双豪华七对
    Concealed = 8,               // 门清

    // Earned by the way the hand was won; in the order of CS_WIN_TYPE.
    Heavenly = 9,         // 天胡
    Earthly = 10,         // 地胡
    HaiDiDraw = 11,       // 海底捞月
    HaiDiDiscard = 12,    // 海底炮
    KongYaoDraw = 13,     // 杠上开花
    KongYaoDiscard = 14,  // 杠上炮
    RobbedKong = 15,      // 抢杠胡

    // Start-of-hand wins.
    FourOfAKind = 16,     // 小四喜
    NoTwoFiveEight = 17,  // 板板胡
    MissingSuit = 18,     // 缺一色
    TwoTriplets = 19,     // 六六顺
};

// How a Changsha hand was won.
enum class CS_WIN_TYPE {
    None = -1,
    SelfDrawn = 0,       // 自摸
    Discard = 1,         // 点炮
    Heavenly = 2,        // 天胡
    Earthly = 3,         // 地胡
    HaiDiDraw = 4,       // 海底捞月
    HaiDiDiscard = 5,    // 海底炮
    KongYaoDraw = 6,     // 杠上开花
    KongYaoDiscard = 7,  // 杠上炮
    RobbedKong = 8,      // 抢杠胡
    NoWinner = 9,        // Online tables only.
};

// Why a result line pays or is paid.
enum class CS_SCORE_WAY {
    SelfDrawn = 0,      // 自摸
    PaidSelfDrawn = 1,  // 被自摸
    WonOnDiscard = 2,   // 点炮胡
    Fired = 3,          // 点炮
    HandHu = 4,         // 起手胡
    PaidHandHu = 5,     // 被起手胡
};

// One seat's decision: the options offered to the player, or the one that a robot chose.
struct QYCSOPTDATA {
    int tile = kNoTile;  // The tile to discard, kong or claim.
    CS_KONG_TYPE kongType = CS_KONG_TYPE::None;
    std::vector<CS_HU_TYPE> huTypes;
    std::vector<CS_HU_TYPE> readyTypes;
    std::vector<CS_OPT_TYPE> options;
    std::map<CS_OPT_TYPE, std::vector<int>> optionTiles;
    int chowTile = kNoTile;  // The lowest tile of the chosen chow.

    bool offers(CS_OPT_TYPE option) const {
        for (CS_OPT_TYPE offered : options) {
            if (offered == option) return true;
        }
        return false;
    }
    void offer(CS_OPT_TYPE option, const std::vector<int>& tiles) {
        options.push_back(option);
        optionTiles[option] = tiles;
    }

    bool operator==(const QYCSOPTDATA&) const = default;
};

// One option of one seat in the claim queues.
struct QYCSOPT {
    int seat = kNoSeat;
    CS_OPT_TYPE option = CS_OPT_TYPE::Pass;
    QYCSOPTDATA data;
};

// One winning tile of a winner, with its patterns. The banker's win on the dealt hand has no tile.
struct QYCSHUTYPE {
    int tile = kNoTile;
    std::vector<CS_HU_TYPE> hu_types;

    bool operator==(const QYCSHUTYPE&) const = default;
};

// One payment of a finished hand, as one of its two seats sees it.
struct QYCSRESULTEITEM {
    int tile = kNoTile;
    CS_SCORE_WAY kind = CS_SCORE_WAY::SelfDrawn;
    std::string names;  // The pattern names, joined by commas.
    int score = 0;
    std::string relation;  // Where the other seat sits.
    int birds = 0;
    bool banker = false;  // The banker is one of the two seats.

    bool isHandHu() const { return kind == CS_SCORE_WAY::HandHu || kind == CS_SCORE_WAY::PaidHandHu; }
};

// One payment, worded for the result screen.
struct QYCSRESULTEITEMDES {
    std::string text;
    int score = 0;

    bool operator==(const QYCSRESULTEITEMDES&) const = default;
};

// The worded payments of one winning tile; those of the start-of-hand wins have no tile.
struct QYCSDESITEM {
    int tile = kNoTile;
    std::vector<QYCSRESULTEITEMDES> texts;

    bool operator==(const QYCSDESITEM&) const = default;
};
