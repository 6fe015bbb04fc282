/*
 * Names the pattern of a two-player hand, complete or one tile short, by testing patterns in a
 * fixed order and returning the first that fits. Special patterns are decided by counting tiles
 * and kinds, and PlainSearch settles the rest. The hint methods build on these two classifiers:
 * one adds candidate tiles and asks getHuType, the other takes away each kind and asks
 * getReadyType. The counts rely on the size of the hand: with a kong counted as three, 14 tiles
 * when complete and 13 when waiting.
 */
#include "Game/Rules/RuleGBERHu.h"

#include <algorithm>
#include <array>
#include <set>

#include "ChangSha/Rules/TileFunctions.h"
#include "Game/Rules/PlainSearch.h"

namespace {

using Tiles = RuleGBERHu::Tiles;
using Chows = RuleGBERHu::Chows;
using Kongs = RuleGBERHu::Kongs;

// The four winds and the three dragons.
constexpr std::array kHonours{48, 49, 50, 51, 64, 65, 66};

// How many tiles of some sort a hand holds, and of how many kinds.
struct Count {
    // Tiles in excess of the kinds are duplicates: {8, 7} means that exactly one kind is paired.
    int tiles = 0;
    int kinds = 0;

    bool operator==(const Count&) const = default;
};

template <class Predicate>
Count count(const Tiles& hand, Predicate counts) {
    Count total;
    for (const QYMETAPATTERN& kind : HandKinds(hand).units) {
        if (!counts(kind.tile)) continue;
        total.tiles += kind.count;
        ++total.kinds;
    }
    return total;
}

Count countHonours(const Tiles& hand) {
    return count(hand, [](int tile) { return std::ranges::find(kHonours, tile) != kHonours.end(); });
}

Count countSuit(const Tiles& hand, int suit) {
    return count(hand, [suit](int tile) { return game::suitOf(tile) == suit; });
}

bool isTerminal(int tile) {
    // The number test comes first, so that an honour is never judged by its face.
    return game::isNumberTile(tile) && (game::faceOf(tile) == 0 || game::faceOf(tile) == game::kFaces - 1);
}

// Whether the hand holds `size` different number tiles, those of each suit from its own one of 1-4-7, 2-5-8 and 3-6-9.
bool hasUnrelatedGroups(const Tiles& hand, int size) {
    // As many kinds as tiles means that no number tile occurs twice.
    if (count(hand, game::isNumberTile) != Count{size, size}) return false;
    std::set<std::pair<int, int>> suitGroups;
    std::set<int> groups;
    for (const int tile : hand) {
        if (!game::isNumberTile(tile)) continue;
        // Faces count from 0, so 1-4-7 has the faces 0, 3 and 6, which all leave the remainder 0.
        suitGroups.emplace(game::suitOf(tile), game::faceOf(tile) % 3);
        groups.insert(game::faceOf(tile) % 3);
    }
    return suitGroups.size() == game::kSuits && groups.size() == game::kSuits;
}

// Holds for a hand without kongs too.
bool areConcealed(const Kongs& kongs) {
    return std::ranges::all_of(kongs, [](const auto& kong) { return kong.kongType == KONG_TYPE::Concealed; });
}

PlainSearch plainSearch(const HandKinds& hand, const Chows& chows, const Tiles& pongs, const Kongs& kongs) {
    Tiles kongTiles;
    // The search needs just the tile of a kong; whether it is concealed matters later, for the
    // one-dragon pattern.
    for (const QYTILEPATTERNITEM& kong : kongs) kongTiles.push_back(kong.tile);
    return {hand, static_cast<int>(chows.size()), pongs, kongTiles};
}

}  // namespace

GBER_HU_TYPE RuleGBERHu::getHuType(const Tiles& hand, const Chows& chows, const Tiles& pongs, const Kongs& kongs) {
    const HandKinds kinds(hand);
    const bool atMostKongs = chows.empty() && pongs.empty();
    const bool noMelds = atMostKongs && kongs.empty();

    // A four counts as two pairs. This must precede the plain test, because 1 to 7 of a suit, each
    // held twice, is also a pair of 1 with the runs 2-3-4 and 5-6-7 twice.
    if (noMelds && kinds.isSevenPairs())
        return kinds.fours > 0 ? GBER_HU_TYPE::LuxurySevenPairs : GBER_HU_TYPE::SevenPairs;
    // Four triplets and a pair would also pass the plain search, so they have to be named before
    // it.
    if (kinds.isAllPongs(static_cast<int>(pongs.size() + kongs.size()))) return GBER_HU_TYPE::AllPongs;
    if (noMelds && checkThirteenNoSeq(hand)) return GBER_HU_TYPE::ThirteenUnrelated;
    if (noMelds && checkThirteenSingle(hand)) return GBER_HU_TYPE::ThirteenOrphans;
    // The patterns above that aren't made of four sets must be tried first, since this line
    // rejects them.
    if (!plainSearch(kinds, chows, pongs, kongs).checkPlainWinUtil()) return GBER_HU_TYPE::None;
    // Nine kinds of one suit don't prove a win by themselves, so the dragon is looked for only
    // after the plain search has succeeded.
    return atMostKongs && checkOneDragon(hand, kongs) ? GBER_HU_TYPE::OneDragon : GBER_HU_TYPE::Plain;
}

bool RuleGBERHu::isHu(const Tiles& hand, const Chows& chows, const Tiles& pongs, const Kongs& kongs) {
    return getHuType(hand, chows, pongs, kongs) != GBER_HU_TYPE::None;
}

// Takes a complete hand, since it forwards to isHu; a hand one tile short belongs in getReadyType.
bool RuleGBERHu::isGeneralReadyType(const Tiles& hand, const Chows& chows, const Tiles& pongs, const Kongs& kongs) {
    return isHu(hand, chows, pongs, kongs);
}

GBER_HU_TYPE RuleGBERHu::getReadyType(const Tiles& hand, const Chows& chows, const Tiles& pongs, const Kongs& kongs) {
    const HandKinds kinds(hand);
    const bool atMostKongs = chows.empty() && pongs.empty();

    if (kinds.awaitsAllPongs(static_cast<int>(pongs.size() + kongs.size()))) return GBER_HU_TYPE::AllPongs;
    // Melds need no check here: six pairs and a single already use up all 13 tiles.
    if (kinds.awaitsSevenPairs()) return GBER_HU_TYPE::SevenPairs;
    if (kinds.awaitsSevenPairsWithFour()) return GBER_HU_TYPE::LuxurySevenPairs;
    if (checkReadyThirteenNoSeq(hand)) return GBER_HU_TYPE::ThirteenUnrelated;
    if (checkReadyThirteenSingle(hand)) return GBER_HU_TYPE::ThirteenOrphans;
    if (!plainSearch(kinds, chows, pongs, kongs).checkReadyHand()) return GBER_HU_TYPE::None;
    return atMostKongs && checkReadyOneDragon(hand, kongs) ? GBER_HU_TYPE::OneDragon : GBER_HU_TYPE::Plain;
}

std::map<GBER_HU_TYPE, Tiles> RuleGBERHu::getReadyTiles(const Tiles& hand, const Chows& chows, const Tiles& pongs,
                                                        const Kongs& kongs, bool skipPlain) {
    std::map<GBER_HU_TYPE, Tiles> waits;
    const auto tryTile = [&](int tile) {
        const GBER_HU_TYPE type = getHuType(game::withTile(hand, tile), chows, pongs, kongs);
        if (type == GBER_HU_TYPE::None) return;
        // Indexing the map creates the entry, so the key of a plain wait stays even when the next
        // line leaves out its tile.
        Tiles& tiles = waits[type];
        if (!skipPlain || type != GBER_HU_TYPE::Plain) tiles.push_back(tile);
    };
    std::ranges::for_each(game::kNumberTiles, tryTile);
    std::ranges::for_each(kHonours, tryTile);
    return waits;
}

Tiles RuleGBERHu::getReadyOutTiles(const Tiles& hand, const Chows& chows, const Tiles& pongs, const Kongs& kongs,
                                   bool skipPlain) {
    return findReadyDiscards(hand, [&](const Tiles& rest) {
        const GBER_HU_TYPE type = getReadyType(rest, chows, pongs, kongs);
        return type != GBER_HU_TYPE::None && !(skipPlain && type == GBER_HU_TYPE::Plain);
    });
}

bool RuleGBERHu::checkThirteenSingle(const Tiles& hand) {
    // Eight honours of seven kinds contain the pair. In a hand of 14 that leaves six tiles, so six
    // terminal kinds fill it exactly.
    return count(hand, isTerminal).kinds == 6 && countHonours(hand) == Count{8, 7};
}

bool RuleGBERHu::checkReadyThirteenSingle(const Tiles& hand) {
    const Count terminals = count(hand, isTerminal);
    // Any number tile from 2 to 8 makes the two counts differ and spoils the pattern.
    if (terminals != count(hand, game::isNumberTile)) return false;
    const Count honours = countHonours(hand);
    // 5 + 8 = 13: the pair is there and the sixth terminal is awaited.
    if (terminals.kinds == 5) return honours == Count{8, 7};
    // Seven honour tiles are either all seven kinds, waiting for any of them as the pair, or six
    // kinds with the pair, waiting for the seventh.
    return terminals.kinds == 6 && honours.tiles == 7 && honours.kinds >= 6;
}

bool RuleGBERHu::checkThirteenNoSeq(const Tiles& hand) {
    return hasUnrelatedGroups(hand, 9) && countHonours(hand) == Count{5, 4};
}

bool RuleGBERHu::checkReadyThirteenNoSeq(const Tiles& hand) {
    const Count honours = countHonours(hand);
    // 8 + 5 = 13: the honours are finished and a number tile is awaited.
    if (honours == Count{5, 4}) return hasUnrelatedGroups(hand, 8);
    // Four honour tiles may be four kinds that still need the pair, or three kinds with the pair
    // that need a fourth.
    return honours.tiles == 4 && honours.kinds >= 3 && hasUnrelatedGroups(hand, 9);
}

bool RuleGBERHu::checkOneDragon(const Tiles& hand, const Kongs& kongs) {
    for (int suit = 0; suit < game::kSuits; ++suit) {
        // Two suits with nine kinds each would take 18 tiles, so the first match settles the
        // answer.
        if (countSuit(hand, suit).kinds == game::kFaces) return areConcealed(kongs);
    }
    return false;
}

bool RuleGBERHu::checkReadyOneDragon(const Tiles& hand, const Kongs& kongs) {
    for (int suit = 0; suit < game::kSuits; ++suit) {
        // Eight kinds are enough, since the awaited tile may be the ninth.
        if (countSuit(hand, suit).kinds >= game::kFaces - 1) return areConcealed(kongs);
    }
    return false;
}
