#pragma once

#include <map>
#include <vector>

#include "Shared/Records/Basics.h"
#include "Shared/Records/GameRuleRecords.h"

// The win rules of the RoreDi family: number tiles only, and no chows. `pongs` and `kongs` hold one tile for each
// meld. With `skipPlain` the hints leave out the plain win, which a duel match forbids.
class RuleHu {
public:
    using Tiles = std::vector<int>;

    // The pattern of a complete hand.
    static HU_TYPE getHuType(const Tiles& hand, const Tiles& pongs, const Tiles& kongs);
    static bool isHu(const Tiles& hand, const Tiles& pongs, const Tiles& kongs);
    static HU_TYPE getZYIHuType(const Tiles& hand, const Tiles& pongs, const Tiles& kongs, int winTile);

    // The pattern that a hand one tile short waits for.
    static HU_TYPE getReadyType(const Tiles& hand, const Tiles& pongs, const Tiles& kongs);
    static HU_TYPE getZYIReadyType(const Tiles& hand, const Tiles& pongs, const Tiles& kongs);
    static HU_TYPE readyType(const Tiles& hand, const Tiles& pongs, const Tiles& kongs, PLAY_TYPE playType);

    // The tiles that complete a hand, by the pattern that they make.
    static std::map<HU_TYPE, Tiles> getReadyTiles(const Tiles& hand, const Tiles& pongs, const Tiles& kongs,
                                                  PLAY_TYPE playType, bool skipPlain);
    // The tiles whose discard leaves a ready hand, ascending.
    static Tiles getReadyOutTiles(const Tiles& hand, const Tiles& pongs, const Tiles& kongs, PLAY_TYPE playType,
                                  bool skipPlain);

    static bool isSameSuit(const Tiles& hand, const Tiles& pongs, const Tiles& kongs);
    // Whether the tiles are 1-4-7, 2-5-8 or 3-6-9 of one suit, in that order.
    static bool checkBigWide(const Tiles& tiles);
    // The tiles without the first copy of `tile`.
    static Tiles vectorSubAElement(Tiles tiles, int tile);
};
