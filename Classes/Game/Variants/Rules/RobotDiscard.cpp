/*
 * Picks the tile that a robot throws by scoring the discards that lead towards each target.
 * searchBestPlay goes through the targets from minTingNum and asks getBestPlayProb for the best
 * tile under each one. That takes the candidates and their needed tiles from getAllDiscard, scores
 * them with getSuccessProb and uses countRisk to separate equal chances. Both scores read the seat
 * lists in OpenTiles, so these must be up to date before the call.
 */
#include "Game/Variants/Rules/RobotDiscard.h"

#include <array>
#include <ranges>
#include <tuple>

#include "Engine/Core/Log.h"
#include "Game/Variants/Rules/RobotNeeds.h"
#include "Game/Variants/Rules/RobotTing.h"

namespace robot {

namespace {

constexpr int kWallSize = 108;
constexpr int kDealtTiles = 13;

namespace Risk {
constexpr int Safe = 0;
constexpr int BeyondFirstOfSuit = 2;
constexpr int BeyondMeld = 4;
constexpr int MostDiscardedSuit = 6;
constexpr int SuitKeptEarly = 7;
constexpr int Unknown = 10;
}  // namespace Risk

Tiles tilesOfAll(const OpenTiles::BySeat& lists, int exceptSeat = kNoSeat) {
    Tiles all;
    for (const auto& [seat, tiles] : lists) {
        if (seat != exceptSeat) all = joined(std::move(all), tiles);
    }
    return all;
}

double factorial(int x) {
    // The table runs from 0! to 108!, about 1.3e174, which still fits a double. The clamp keeps
    // the index inside it, since drawProb can ask for a negative k when the wall is nearly empty.
    static constexpr auto kFactorials = [] {
        std::array<double, kWallSize + 1> products{1};
        for (int i = 1; i <= kWallSize; ++i) products[i] = products[i - 1] * i;
        return products;
    }();
    return kFactorials[std::clamp(x, 0, kWallSize)];
}

double comb(int n, int k) {
    return factorial(n) / factorial(k) / factorial(n - k);
}

// Each term supposes that unseen - i copies are still in the wall, weighs this by the ways to fill
// the rest of the wall, and multiplies by the chance that the next draw is one of them. Once every
// copy is known the loop does not run and the chance is 0.
double drawProb(int known, int wall) {
    const int unseen = game::kCopies - known;
    double chance = 0;
    for (int i = 0; i < unseen; ++i)
        chance += comb(kWallSize - game::kCopies, wall - unseen + i) / comb(kWallSize, wall) * (unseen - i) / wall;
    return chance;
}

// With the chances of the other seats to discard it.
double cannonProb(int known, int wall, const std::vector<int>& handCounts) {
    // Hands of 13, 13 and 10 tiles multiply the draw chance by 1 + 1/13 + 1/13 + 1/10, about 1.25,
    // so a seat with few concealed tiles weighs more.
    const double drawn = drawProb(known, wall);
    double chance = drawn;
    for (const int count : handCounts) chance += drawn / count;
    return chance;
}

// The copies of a tile that the seat can see.
int tileKnownNum(int tile, const QYHANDTILES& hand, const OpenTiles& table) {
    const auto isIn = [=](const OpenTiles::BySeat& lists) {
        return std::ranges::any_of(lists, [=](const auto& list) { return game::contains(list.second, tile); });
    };
    int known = game::countOf(hand.tiles, tile) + 3 * isIn(table.allPongs) + game::kCopies * isIn(table.allKongs);
    for (const auto& [seat, discards] : table.allOutTiles) known += game::countOf(discards, tile);
    return known;
}

// The concealed tiles of every other seat, in seat order.
std::vector<int> getHandTileNum(int seat, const OpenTiles& table) {
    std::vector<int> counts;
    for (const auto& [other, pongs] : table.allPongs) {
        // A kong takes three tiles like a pong, as a draw replaces its fourth. Four melds leave 1,
        // which keeps the divisor in cannonProb above zero.
        if (other != seat) counts.push_back(kDealtTiles - 3 * table.meldsOf(other).count());
    }
    return counts;
}

double getSuccessProb(const Needs& needs, const QYHANDTILES& hand, const OpenTiles& table) {
    // The estimate can reach zero while the real wall still has tiles.
    const int wall = std::max(1, table.getWallRemain());
    const std::vector<int> handCounts = getHandTileNum(hand.seat, table);
    double success = 0;
    for (const QYNEEDTILE& need : needs) {
        const int known = tileKnownNum(need.tileId, hand, table);
        success += need.claimable ? cannonProb(known, wall, handCounts) : drawProb(known, wall);
    }
    return success;
}

// Whether the tile lies between one of the marks and the near end of its suit. Marks in the middle tell nothing.
bool liesBeyond(int tile, const Tiles& marks, int lowestHighFace) {
    // Faces count from zero. A mark of face 2 covers faces 0 and 1 of its suit; with
    // lowestHighFace 6, a mark of face 6 covers the faces above it. The mark's own tile is not
    // covered.
    return std::ranges::any_of(getTilesBySuit(marks, game::suitOf(tile)), [=](int mark) {
        return tile < mark ? game::faceOf(mark) <= 3 : tile > mark && game::faceOf(mark) >= lowestHighFace;
    });
}

int mostDiscardedSuit(const Tiles& discards) {
    std::array<int, game::kSuits> counts{};
    // sortCards drops ids outside the suits, which would index past counts. On a tie max_element
    // gives the lower suit.
    for (const int tile : sortCards(discards)) ++counts[game::suitOf(tile)];
    const auto most = std::ranges::max_element(counts);
    return *most == 0 ? kNoSuit : static_cast<int>(most - counts.begin());
}

// Isolated tiles go first, then those with the best chance. Safe tiles are saved for the late game.
Play getBestPlayProb(TILE_TYPE target, const QYHANDTILES& hand, const OpenTiles& table) {
    const Tiles singles = singleTiles(hand.tiles);
    const bool savesSafeTiles = table.getWallRemain() > kLateWall;
    Play best{.target = target};
    std::tuple<bool, double, int> bestRank;
    for (const auto& [tile, needs] : getAllDiscard(target, hand.tiles, table.meldsOf(hand.seat))) {
        const double chance = getSuccessProb(needs, hand, table);
        const int risk = countRisk(tile, hand.seat, table);
        // Tuples compare from left to right, so risk matters only between equal chances. While
        // safe tiles are saved, risks 0, 4 and 10 rank as -11, -4 and -10, which puts the safe
        // tile last; later they rank as 0, -4 and -10.
        const std::tuple rank{game::contains(singles, tile), chance,
                              savesSafeTiles && risk == Risk::Safe ? -Risk::Unknown - 1 : -risk};
        // The first candidate must pass unconditionally, because the empty bestRank could beat it.
        // On equal ranks the later tile, with the higher id, wins.
        if (best.tile != kNoTile && rank < bestRank) continue;
        best = {tile, chance, target};
        bestRank = rank;
    }
    return best;
}

}  // namespace

OpenTiles OpenTiles::untouched(int seatCount) {
    BySeat empty;
    for (int seat = 0; seat < seatCount; ++seat) empty[seat] = {};
    return {seatCount, empty, empty, empty, empty, empty};
}

Melds OpenTiles::meldsOf(int seat) const {
    const auto of = [=](const BySeat& lists) { return lists.contains(seat) ? lists.at(seat) : Tiles{}; };
    return {of(allKongs), of(allPongs)};
}

int OpenTiles::getWallRemain() const {
    // Four seats with nothing played give 108 - 52 - 1 = 55. Each discard takes one more off, and
    // so does each kong, for its extra draw.
    return kWallSize - kDealtTiles * seatCount - 1 -
           static_cast<int>(tilesOfAll(allKongs).size() + tilesOfAll(allOutTiles).size());
}

int countRisk(int tile, int seat, const OpenTiles& table) {
    for (const auto& [anySeat, discards] : table.allOutTiles) {
        const auto recent = discards.end() - std::min<std::ptrdiff_t>(3, std::ssize(discards));
        if (std::find(recent, discards.end(), tile) != discards.end()) return Risk::Safe;
    }
    if (game::contains(tilesOfAll(table.allPongs), tile)) return Risk::Safe;

    const int suit = game::suitOf(tile);
    const auto keptSuit = [=](const auto& early) {
        return early.first != seat && early.second.size() >= 5 && getTilesBySuit(early.second, suit).empty();
    };
    // Levels are pushed from highest to lowest, so back() is the smallest. One sign gives its own
    // level and several give half the smallest: 7 and 4 give 2. A new check has to keep this
    // order.
    std::vector<int> levels;
    if (std::ranges::any_of(table.firstFiveDiscards, keptSuit)) levels.push_back(Risk::SuitKeptEarly);
    if (table.getWallRemain() <= kLateWall && mostDiscardedSuit(tilesOfAll(table.allOutTiles, seat)) == suit)
        levels.push_back(Risk::MostDiscardedSuit);
    if (liesBeyond(tile, joined(tilesOfAll(table.allPongs, seat), tilesOfAll(table.allKongs, seat)), 6))
        levels.push_back(Risk::BeyondMeld);
    if (liesBeyond(tile, tilesOfAll(table.firstOfSuit, seat), 5)) levels.push_back(Risk::BeyondFirstOfSuit);
    if (levels.empty()) return Risk::Unknown;
    return levels.size() == 1 ? levels.back() : levels.back() / 2;
}

Play searchBestPlay(const QYHANDTILES& hand, const OpenTiles& table) {
    // Starting below zero lets a target with chance 0 still be taken.
    Play best{.chance = -1};
    // The lowest kind keeps a tie.
    for (const TILE_TYPE target : minTingNum(hand.tiles, table.meldsOf(hand.seat)).targets | std::views::reverse) {
        if (const Play play = getBestPlayProb(target, hand, table); play.chance > best.chance) best = play;
    }
    if (hand.tiles.empty()) engine::log("AIUtils::searchBestPlay >>> 崩");
    if (best.tile == kNoTile && !hand.tiles.empty()) best.tile = hand.tiles.front();
    engine::log("AIUtils::searchBestPlay >>> 出牌牌型按照%d", static_cast<int>(best.target));
    return best;
}

}  // namespace robot
