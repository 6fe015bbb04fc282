#pragma once

#include <map>
#include <vector>

#include "ChangSha/Rules/SeatTiles.h"

// The Changsha robots. They are meant to be easy: they win, kong, pong and chow whenever they can, and otherwise throw
// the first isolated tile. Every decision holds exactly one option.
class CSAIUtils {
public:
    using Tiles = std::vector<int>;
    using TilesBySeat = std::map<int, Tiles>;
    using ChowsBySeat = std::map<int, std::vector<Tiles>>;
    using KongsBySeat = std::map<int, std::vector<QYCSTILEPATTERNITEM>>;

    static void initAI(int playerCount) { m_nPlayerNum = playerCount; }

    // The tile to discard; kNoTile for an empty hand.
    static int searchBestPlay(const QYCSHANDTILES& hand);
    // The banker's move with his fourteen dealt tiles.
    static QYCSOPTDATA searchFirstHandOpt(const QYCSHANDTILES& hand);
    // The move after a draw. The hand does not hold the drawn tile yet.
    static QYCSOPTDATA searchBestOpt(const QYCSHANDTILES& hand, const ChowsBySeat& chows, const TilesBySeat& pongs,
                                     const KongsBySeat& kongs, const TilesBySeat& discards, int drawn, bool ready,
                                     bool kongYaoAllowed);
    // The answer to another seat's discard. With a pong or chow, `tile` is the discard that follows it.
    static QYCSOPTDATA searchBestResponse(int seat, const QYCSHANDTILES& hand, const ChowsBySeat& chows,
                                          const TilesBySeat& pongs, const KongsBySeat& kongs,
                                          const TilesBySeat& discards, int tile, int fromSeat, bool ready,
                                          bool kongYaoAllowed);

    // The same two decisions from the robot's own tiles, which are all that it looks at.
    static QYCSOPTDATA searchBestOpt(const SeatTiles& own, int drawn, bool ready, bool kongYaoAllowed);
    static QYCSOPTDATA searchBestResponse(int seat, const SeatTiles& own, int tile, int fromSeat, bool ready,
                                          bool kongYaoAllowed);

    static bool isContain(const Tiles& tiles, int tile);
    static bool isClimbKong(const Tiles& pongs, int tile);
    static bool isContainVec(const Tiles& tiles, const Tiles& part);
    // Removes the part when the tiles hold all of it, and tells whether they did.
    static bool deleteSubVec(Tiles& tiles, const Tiles& part);
    static void insertSort(Tiles& tiles);
    static Tiles getTilesBySuit(const Tiles& tiles, int suit);
    // Sorts the numbered tiles and drops any other.
    static void sortCards(Tiles& tiles);
    static void insertCard(Tiles& sortedTiles, int tile);
    static std::map<int, int> tileIdMapNum(const Tiles& tiles);
    // The tiles, ascending, that are held exactly as a pair, a triplet or a quad.
    static Tiles getMeldByType(const Tiles& tiles, CS_TILE_PATTERN pattern);

private:
    static inline int m_nPlayerNum = kChangShaSeats;
};
