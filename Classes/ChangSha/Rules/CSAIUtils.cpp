/*
 * Chooses one move for a robot seat by trying options in a fixed order and returning the first
 * that fits: a win, then a kong, then, on another seat's discard, a pong or a chow, and last a
 * discard or a pass. The overloads that take maps gather one seat's tiles and pass them to the
 * overloads that decide. Those work on sorted copies, so the caller's tiles stay as they were, and
 * leave the legality tests to CSMJCardUtil.
 */
#include "ChangSha/Rules/CSAIUtils.h"

#include <algorithm>
#include <iterator>

#include "ChangSha/Rules/CSMJCardUtil.h"

namespace {

using Tiles = CSAIUtils::Tiles;

// Tiles further apart than this cannot share a run.
constexpr int kRunReach = 2;

template <class List>
List listOf(const std::map<int, List>& lists, int seat) {
    // A seat without melds may have no entry, and find neither adds one nor throws as at() would.
    const auto found = lists.find(seat);
    return found == lists.end() ? List{} : found->second;
}

SeatTiles ownTiles(int seat, const Tiles& hand, const CSAIUtils::ChowsBySeat& chows,
                   const CSAIUtils::TilesBySeat& pongs, const CSAIUtils::KongsBySeat& kongs) {
    SeatTiles own;
    own.hand = hand;
    own.pongs = listOf(pongs, seat);
    own.kongs = listOf(kongs, seat);
    own.chows = listOf(chows, seat);
    return own;
}

Tiles sortedHand(Tiles hand) {
    CSAIUtils::sortCards(hand);
    return hand;
}

// Takes the hand by value, so the caller keeps its list without the tile as well as the new one
// with it.
Tiles withInserted(Tiles sortedTiles, int tile) {
    CSAIUtils::insertCard(sortedTiles, tile);
    return sortedTiles;
}

// Picks the discard that follows a claim, from what is left once the melded tiles are gone. If one
// of them is not held, nothing is removed and the whole hand is considered. The seat of 0 is a
// filler, since searchBestPlay reads the tiles alone.
int bestPlayWithout(Tiles hand, const Tiles& melded) {
    CSAIUtils::deleteSubVec(hand, melded);
    return CSAIUtils::searchBestPlay({0, hand});
}

QYCSOPTDATA choose(CS_OPT_TYPE option, int tile = kNoTile) {
    QYCSOPTDATA choice;
    choice.options = {option};
    choice.tile = tile;
    return choice;
}

// The claimed tile and `tile` can differ. For a pong, optionTiles holds the discard being taken
// while `tile` is what the robot throws next; for a plain kong both are the kong's tile.
QYCSOPTDATA claim(CS_OPT_TYPE option, int claimed, int tile = kNoTile, CS_KONG_TYPE kongType = CS_KONG_TYPE::None) {
    QYCSOPTDATA choice = choose(option, tile);
    choice.optionTiles[option] = {claimed};
    choice.kongType = kongType;
    return choice;
}

// The hand must already include the winning tile, because the patterns are computed from it as it
// stands.
QYCSOPTDATA win(const Tiles& hand, const SeatTiles& own, int tile, bool selfDrawn) {
    QYCSOPTDATA choice = claim(CS_OPT_TYPE::Hu, tile);
    choice.huTypes = CSMJCardUtil::GetHuType(hand, own.pongs, own.kongs, own.chows, selfDrawn);
    return choice;
}

}  // namespace

int CSAIUtils::searchBestPlay(const QYCSHANDTILES& hand) {
    for (int suit = 0; suit < game::kSuits; ++suit) {
        Tiles tiles = getTilesBySuit(hand.tiles, suit);
        if (tiles.size() < 2) continue;
        insertSort(tiles);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            // Checking the two sorted neighbours is enough, as anything else lies at least as far
            // away. Equal tiles differ by 0, so a pair counts as near. With ids n, n+1, n+4 and
            // n+8 in one suit, the first two protect each other and n+4 is returned, being 3 and 4
            // away from its neighbours.
            const bool nearLower = i > 0 && tiles[i] - tiles[i - 1] <= kRunReach;
            const bool nearHigher = i + 1 < tiles.size() && tiles[i + 1] - tiles[i] <= kRunReach;
            if (!nearLower && !nearHigher) return tiles[i];
        }
    }
    // No isolated tile was found, so the first tile goes. The deciders in this class pass a sorted
    // hand, which makes it the lowest id.
    return hand.tiles.empty() ? kNoTile : hand.tiles.front();
}

QYCSOPTDATA CSAIUtils::searchFirstHandOpt(const QYCSHANDTILES& hand) {
    const Tiles tiles = sortedHand(hand.tiles);
    // Nothing is melded yet and no single tile was drawn last, hence the empty lists and kNoTile.
    // The win counts as self-drawn.
    if (CSMJCardUtil::CanWin(tiles, {}, {}, {}, true)) return win(tiles, {}, kNoTile, true);
    if (const Tiles quads = getMeldByType(tiles, CS_TILE_PATTERN::Kong); !quads.empty()) {
        return claim(CS_OPT_TYPE::Kong, quads.front(), quads.front(), CS_KONG_TYPE::Concealed);
    }
    return choose(CS_OPT_TYPE::Discard, searchBestPlay({hand.seat, tiles}));
}

QYCSOPTDATA CSAIUtils::searchBestOpt(const SeatTiles& own, int drawn, bool ready, bool kongYaoAllowed) {
    const Tiles before = sortedHand(own.hand);
    const Tiles hand = withInserted(before, drawn);
    if (CSMJCardUtil::CanWin(hand, own.pongs, own.kongs, own.chows, true)) return win(hand, own, drawn, true);

    // Quads are sought with the drawn tile included, so both a quad it completes and one held
    // earlier are found. An added kong is tested for the drawn tile alone.
    const Tiles quads = getMeldByType(hand, CS_TILE_PATTERN::Kong);
    const bool fitsPong = isClimbKong(own.pongs, drawn);
    // The order matters when a quad and a fitting pong are both present: KongYao prefers the added
    // kong, while the plain kong below prefers the concealed one.
    if (ready && kongYaoAllowed) {
        if (fitsPong) return claim(CS_OPT_TYPE::KongYao, drawn, drawn, CS_KONG_TYPE::Added);
        if (!quads.empty()) return claim(CS_OPT_TYPE::KongYao, drawn, quads.front(), CS_KONG_TYPE::Concealed);
    }
    if (!quads.empty()) return claim(CS_OPT_TYPE::Kong, quads.front(), quads.front(), CS_KONG_TYPE::Concealed);
    if (fitsPong) return claim(CS_OPT_TYPE::Kong, drawn, drawn, CS_KONG_TYPE::Added);
    return choose(CS_OPT_TYPE::Discard, bestPlayWithout(before, {}));
}

QYCSOPTDATA CSAIUtils::searchBestResponse(int seat, const SeatTiles& own, int tile, int fromSeat, bool ready,
                                          bool kongYaoAllowed) {
    const Tiles hand = sortedHand(own.hand);
    // Only the win test needs the discard in the hand. The kong, pong and chow tests take the hand
    // and the tile separately, so `hand` must stay without it.
    if (const Tiles full = withInserted(hand, tile);
        CSMJCardUtil::CanWin(full, own.pongs, own.kongs, own.chows, false)) {
        return win(full, own, tile, false);
    }
    if (CSMJCardUtil::CanKong(hand, tile)) {
        return claim(ready && kongYaoAllowed ? CS_OPT_TYPE::KongYao : CS_OPT_TYPE::Kong, tile, tile,
                     CS_KONG_TYPE::Exposed);
    }
    // Two copies leave the hand for the pong, so they are taken out before the next discard is
    // chosen; otherwise the robot could name a tile it has just melded.
    if (CSMJCardUtil::CanPong(hand, tile)) return claim(CS_OPT_TYPE::Pong, tile, bestPlayWithout(hand, {tile, tile}));
    // A chow is open only to the seat right after the discarder, unlike the claims above, which do
    // not look at the seat.
    if (seat == seatAfter(fromSeat) && CSMJCardUtil::CanChow(hand, tile)) {
        // Taking front() twice is valid only because CanChow has just succeeded, which must mean
        // at least one set exists. The first set is used without comparing the others.
        const int lowest = CSMJCardUtil::GetChowTileSets(hand, tile).front().front();
        QYCSOPTDATA chow =
            claim(CS_OPT_TYPE::Chow, tile, bestPlayWithout(hand, game::getBrightChowTileIds(lowest, tile)));
        chow.chowTile = lowest;
        return chow;
    }
    return choose(CS_OPT_TYPE::Pass);
}

QYCSOPTDATA CSAIUtils::searchBestOpt(const QYCSHANDTILES& hand, const ChowsBySeat& chows, const TilesBySeat& pongs,
                                     const KongsBySeat& kongs, const TilesBySeat& /*discards*/, int drawn, bool ready,
                                     bool kongYaoAllowed) {
    return searchBestOpt(ownTiles(hand.seat, hand.tiles, chows, pongs, kongs), drawn, ready, kongYaoAllowed);
}

QYCSOPTDATA CSAIUtils::searchBestResponse(int seat, const QYCSHANDTILES& hand, const ChowsBySeat& chows,
                                          const TilesBySeat& pongs, const KongsBySeat& kongs,
                                          const TilesBySeat& /*discards*/, int tile, int fromSeat, bool ready,
                                          bool kongYaoAllowed) {
    // The seat comes from the argument, not from hand.seat, and selects the melds as well as
    // deciding the chow right.
    return searchBestResponse(seat, ownTiles(seat, hand.tiles, chows, pongs, kongs), tile, fromSeat, ready,
                              kongYaoAllowed);
}

bool CSAIUtils::isContain(const Tiles& tiles, int tile) {
    return game::contains(tiles, tile);
}

// Pongs are stored as one id each, so finding the id once is enough.
bool CSAIUtils::isClimbKong(const Tiles& pongs, int tile) {
    return isContain(pongs, tile);
}

bool CSAIUtils::isContainVec(const Tiles& tiles, const Tiles& part) {
    return tiles.size() >= part.size() && std::ranges::all_of(part, [&](int tile) { return isContain(tiles, tile); });
}

bool CSAIUtils::deleteSubVec(Tiles& tiles, const Tiles& part) {
    // Checking before removing keeps a hand from being left half reduced when a tile is absent.
    if (!isContainVec(tiles, part)) return false;
    for (int tile : part) game::removeFirst(tiles, tile);
    return true;
}

void CSAIUtils::insertSort(Tiles& tiles) {
    std::ranges::sort(tiles);
}

// Keeps the input order, which is why searchBestPlay sorts the result before comparing neighbours.
Tiles CSAIUtils::getTilesBySuit(const Tiles& tiles, int suit) {
    Tiles ofSuit;
    std::ranges::copy_if(tiles, std::back_inserter(ofSuit), [suit](int tile) { return game::suitOf(tile) == suit; });
    return ofSuit;
}

void CSAIUtils::sortCards(Tiles& tiles) {
    // The list can come out shorter than it went in, so a count taken beforehand no longer holds.
    std::erase_if(tiles, [](int tile) { return !game::isNumberTile(tile); });
    insertSort(tiles);
}

void CSAIUtils::insertCard(Tiles& sortedTiles, int tile) {
    // The binary search needs an ascending list and keeps it ascending; a new tile goes after its
    // equals.
    sortedTiles.insert(std::ranges::upper_bound(sortedTiles, tile), tile);
}

std::map<int, int> CSAIUtils::tileIdMapNum(const Tiles& tiles) {
    std::map<int, int> copies;
    for (int tile : tiles) ++copies[tile];
    return copies;
}

Tiles CSAIUtils::getMeldByType(const Tiles& tiles, CS_TILE_PATTERN pattern) {
    // A pattern other than these three gives 0, which no counted tile can match, so the result is
    // empty.
    const int wanted = pattern == CS_TILE_PATTERN::Pair   ? 2
                       : pattern == CS_TILE_PATTERN::Pong ? 3
                       : pattern == CS_TILE_PATTERN::Kong ? 4
                                                          : 0;
    Tiles melds;
    for (const auto& [tile, copies] : tileIdMapNum(tiles)) {
        // The match is exact: four copies are reported for Kong but not for Pong or Pair. The map
        // iterates by id, which makes the result ascending.
        if (copies == wanted) melds.push_back(tile);
    }
    return melds;
}
