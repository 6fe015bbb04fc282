#pragma once

#include <map>
#include <vector>

#include "Shared/Records/TileRecords.h"

// The pattern of a winning or ready hand in the RoreDi family.
enum class HU_TYPE {
    None = -1,
    Plain = 0,                    // 平胡
    AllPongs = 1,                 // 大对子
    SevenPairs = 2,               // 七对
    DragonSevenPairs = 3,         // 龙七对
    OneSuit = 4,                  // 清一色
    OneSuitAllPongs = 5,          // 清大对
    OneSuitSevenPairs = 6,        // 清七对
    OneSuitDragonSevenPairs = 7,  // 青龙背
    SingleWait = 8,               // 边卡吊, Zunyi only.
    WideWait = 9,                 // 大宽张, Zunyi only.
};

// The pattern of a winning or ready hand under the two-player rules.
enum class GBER_HU_TYPE {
    None = -1,
    Plain = 0,              // 平胡
    AllPongs = 1,           // 碰碰胡
    SevenPairs = 2,         // 七对
    LuxurySevenPairs = 3,   // 豪华七小对
    ThirteenOrphans = 4,    // 十三幺
    OneDragon = 5,          // 一条龙
    ThirteenUnrelated = 6,  // 十三不靠
};

// How a hand was won under every rule set but Changsha.
enum class WIN_TYPE {
    None = -1,
    HotShot = 0,     // 热炮: on the discard that follows the discarder's own kong.
    RobbedKong = 1,  // 抢杠
    AfterKong = 2,   // 杠开: on the replacement tile of an own kong.
    Heavenly = 3,    // 天胡
    SelfDrawn = 4,   // 自摸
    Discard = 5,     // 点炮
    Earthly = 6,     // 地胡
};

enum class CHICK_TYPE {
    None = -1,
    Charge = 0,     // 冲锋鸡: the first one of bamboo, discarded and left unclaimed.
    Duty = 1,       // 责任鸡: the first one of bamboo, discarded and claimed.
    Turn = 2,       // The tile above the one turned up at the end of a won hand.
    OneBamboo = 3,  // Any other one of bamboo, held or discarded.
};

enum class MISSING_TYPE {
    Original = 0,  // 原缺: the chosen suit was absent from the dealt hand.
    Checked = 1,   // 查缺: tiles of the chosen suit were still held at the end.
};

constexpr bool isValidMissingType(MISSING_TYPE type) {
    return type == MISSING_TYPE::Original || type == MISSING_TYPE::Checked;
}

// The copies of one tile kind, in the search for a plain win.
struct QYMETAPATTERN {
    int tile = kNoTile;
    int count = 0;
    bool from_hand = true;  // A pong or a kong cannot be split.
};

// The options offered to a seat of the RoreDi family, or a robot's decision as the first option. Without options
// the other fields mean nothing.
struct QYOPTDATA {
    int tile = 0;  // The tile to discard or kong.
    KONG_TYPE kongType = KONG_TYPE::Concealed;
    HU_TYPE hu_type = HU_TYPE::Plain;
    HU_TYPE ready_hu_type = HU_TYPE::Plain;
    std::vector<OPT_TYPE> options;
    std::map<OPT_TYPE, std::vector<int>> option_tiles;

    // Where a list of options starts: no tile, no kong and no pattern.
    static QYOPTDATA none() { return {kNoTile, KONG_TYPE::None, HU_TYPE::None, HU_TYPE::None, {}, {}}; }

    bool operator==(const QYOPTDATA&) const = default;
};

// Prepared hands and a prepared wall for an offline RoreDi hand.
struct TestDeal {
    std::map<int, std::vector<int>> hands;
    std::vector<int> wall;
};
