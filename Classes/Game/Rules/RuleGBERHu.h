#pragma once

#include <map>
#include <vector>

#include "Shared/Records/GameRuleRecords.h"

// The win rules of the two-player game, which has chows and honours. They only drive the hints: the server decides
// the real wins. With `skipPlain` the hints leave out the plain win.
class RuleGBERHu {
public:
    using Tiles = std::vector<int>;
    using Chows = std::vector<Tiles>;
    using Kongs = std::vector<QYTILEPATTERNITEM>;

    // The pattern of a complete hand.
    static GBER_HU_TYPE getHuType(const Tiles& hand, const Chows& chows, const Tiles& pongs, const Kongs& kongs);
    static bool isHu(const Tiles& hand, const Chows& chows, const Tiles& pongs, const Kongs& kongs);
    static bool isGeneralReadyType(const Tiles& hand, const Chows& chows, const Tiles& pongs, const Kongs& kongs);

    // The pattern that a hand one tile short waits for.
    static GBER_HU_TYPE getReadyType(const Tiles& hand, const Chows& chows, const Tiles& pongs, const Kongs& kongs);

    // The tiles that complete a hand, by the pattern that they make. A skipped pattern is listed without tiles.
    static std::map<GBER_HU_TYPE, Tiles> getReadyTiles(const Tiles& hand, const Chows& chows, const Tiles& pongs,
                                                       const Kongs& kongs, bool skipPlain);
    // The tiles whose discard leaves a ready hand, ascending.
    static Tiles getReadyOutTiles(const Tiles& hand, const Chows& chows, const Tiles& pongs, const Kongs& kongs,
                                  bool skipPlain);

    // Thirteen orphans; the pair must be an honour.
    static bool checkThirteenSingle(const Tiles& hand);
    static bool checkReadyThirteenSingle(const Tiles& hand);
    // Thirteen unrelated: 1-4-7, 2-5-8 and 3-6-9, each in its own suit, and five honours with one pair.
    static bool checkThirteenNoSeq(const Tiles& hand);
    static bool checkReadyThirteenNoSeq(const Tiles& hand);
    // One to nine of a suit, without an exposed kong.
    static bool checkOneDragon(const Tiles& hand, const Kongs& kongs);
    static bool checkReadyOneDragon(const Tiles& hand, const Kongs& kongs);
};
