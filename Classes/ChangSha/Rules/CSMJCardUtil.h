#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ChangSha/Rules/HuTypeList.h"
#include "ChangSha/Rules/TileFunctions.h"
#include "Shared/Records/ChangShaRuleRecords.h"

// A group of equal tiles in the search for four melds and a pair.
struct QYCSMetaPattern {
    int tile = kNoTile;
    int count = 0;
    bool fromHand = false;  // Loose tiles may be split; a pong or kong may not.

    bool operator<(const QYCSMetaPattern& other) const {
        return count != other.count ? count < other.count : tile < other.tile;
    }
};

constexpr bool isNumberTileUtil(int tile) {
    return game::isNumberTile(tile);
}

// The rules of Changsha mahjong as questions about tiles. A holding is a concealed hand with its pongs (one id each),
// kongs and chows. Nothing here knows of the wall, the turn or who may claim from whom.
class CSMJCardUtil {
public:
    using Tiles = std::vector<int>;
    using Kongs = std::vector<QYCSTILEPATTERNITEM>;
    using Chows = std::vector<Tiles>;
    using HuTypes = std::vector<CS_HU_TYPE>;
    using Groups = std::vector<QYCSMetaPattern>;
    using ResultLines = std::map<int, std::vector<QYCSRESULTEITEM>>;

    static constexpr int kWallSize = 108;
    static constexpr int kHandSize = 13;

    // Tiles, wall and deal

    static constexpr int GetCardSuitByCardId(int tile) { return game::suitOf(tile); }
    static constexpr int GetCardFaceByCardId(int tile) { return game::faceOf(tile); }

    // The 108 tiles in the order that the seed gives.
    static Tiles ShuffledWall(std::uint32_t seed);
    // Deals from the front of `shuffled` to every empty hand, the banker first, and appends the rest to `wall`.
    static void DealCard(int banker, std::map<int, Tiles>& hands, Tiles& wall, int playerCount, const Tiles& shuffled);

    template <class T>
    static void addOneElement(std::vector<T>& list, const T& value) {
        if (!game::contains(list, value)) list.push_back(value);
    }
    static void delOneElement(HuTypes& list, CS_HU_TYPE value) { game::removeFirst(list, value); }

    static std::string int2str(int value) { return std::to_string(value); }
    static std::string cardIdsTransformString(const Tiles& tiles);
    static std::string cardIdsTransformVisibleString(const Tiles& tiles);

    // Claims

    static bool CanPong(const Tiles& hand, int tile);
    static bool CanKong(const Tiles& hand, int tile);
    static bool CanKong(const Tiles& hand, const Tiles& pongs, int tile, bool ownTurn);
    static QYCSKONG CheckAnKong(const Tiles& hand);
    // The hand tiles that can be added to a pong.
    static QYCSKONG GetBuKongLeft(const Tiles& hand, const Tiles& pongs);
    // Every kong that the seat may declare now. The hand does not hold the new tile yet.
    static QYCSKONG GetCsKong(const Tiles& hand, const Tiles& pongs, const QYCSTILEDATA& tileData);
    static bool CanChow(const Tiles& hand, int tile);
    static Chows GetChowTileSets(const Tiles& hand, int tile);

    // Wins. The hand holds the winning tile.

    // The patterns that the holding wins with; none when it does not win. A big pattern wins with any pair, a plain
    // hand only with a pair of 2, 5 or 8.
    static HuTypeList GetHuType(const Tiles& hand, const Tiles& pongs, const Kongs& kongs, const Chows& chows,
                                bool selfDrawn);
    static bool CanWin(const Tiles& hand, const Tiles& pongs, const Kongs& kongs, const Chows& chows, bool selfDrawn);
    static bool CheckJiangJiangHu(const Tiles& hand, const Tiles& pongs, const Kongs& kongs, const Chows& chows);
    static bool CheckSameSuit(const Tiles& hand, const Tiles& pongs, const Kongs& kongs, const Chows& chows);
    static bool checkMenQing(const Tiles& hand, const Chows& chows, const Tiles& pongs, const Kongs& kongs);
    // The input of the two searches below: the hand's tiles ascending, then the pongs, then the kongs.
    static Groups MakeGroups(const Tiles& hand, const Tiles& pongs, const Kongs& kongs);
    // Splits the groups from `index` on until, with those already chosen, they make four melds and a pair.
    static bool CheckPlainWinUtil(const Chows& chows, Groups& chosen, const Groups& groups, std::size_t index,
                                  int& pairNumber);

    // Ready hands. The hand lacks the winning tile.

    // The tiles that complete the hand, each with its patterns on a discard and then those of a self-draw.
    static std::map<int, HuTypes> GetReadyTiles(const Tiles& hand, const Tiles& pongs, const Kongs& kongs,
                                                const Chows& chows);
    // Some of the patterns that the hand waits for; none when it is not ready.
    static HuTypes GetReadyType(const Tiles& hand, const Tiles& pongs, const Kongs& kongs, const Chows& chows);
    // The discards, ascending, that leave a ready hand. Here the hand holds one tile more.
    static Tiles GetReadyOutTiles(const Tiles& hand, const Tiles& pongs, const Kongs& kongs, const Chows& chows);
    // A rougher ready test: a split into four melds and a pair that lacks exactly one tile.
    static bool CheckReadyHand(const Chows& chows, Groups& chosen, const Groups& groups, std::size_t index,
                               int& pairNumber);
    static bool CheckReadyHandTool(const Chows& chows, const Groups& chosen, Tiles singles, bool gapsAllowed,
                                   int& pairNumber);

    // Start-of-hand wins, birds and sums

    static HuTypes GetHandHuVec(const Tiles& hand);
    static bool CheckXiaoSiXi(const Tiles& hand);
    static bool CheckBanBanHu(const Tiles& hand);
    static bool CheckQueYiSe(const Tiles& hand);
    static bool CheckLiuLiuShun(const Tiles& hand);

    // The number, 1 to 9, on a bird tile.
    static int GetBirdsFace(int tile);
    // The seat that a bird hits: 1, 5 and 9 hit the seat they are counted from, 2 and 6 the next one, and so on.
    static int GetBirdSeat(int tile, int countedFrom);

    // Each seat's sum without, and of only, the start-of-hand lines.
    static std::map<int, int> getPlayerResultNum(const ResultLines& lines);
    static std::map<int, int> getPlayerHandHuNum(const ResultLines& lines);
};
