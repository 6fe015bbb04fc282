/*
 * Classifies a hand in two steps: first its shape, from the counts of its kinds or from
 * PlainSearch, then an upgrade if hand and melds share one suit. The Zunyi variants pass that
 * result through a third step, which renames some patterns and may look at all the waits of the
 * hand. Hints come from trying each number tile or each discard against the same classifiers, so
 * hints and win checks follow one set of rules.
 */
#include "Game/Rules/RuleHu.h"

#include "ChangSha/Rules/TileFunctions.h"
#include "Game/Rules/PlainSearch.h"

namespace {

using Tiles = RuleHu::Tiles;

HU_TYPE inOneSuit(HU_TYPE shape) {
    switch (shape) {
        case HU_TYPE::Plain: return HU_TYPE::OneSuit;
        case HU_TYPE::AllPongs: return HU_TYPE::OneSuitAllPongs;
        case HU_TYPE::SevenPairs: return HU_TYPE::OneSuitSevenPairs;
        case HU_TYPE::DragonSevenPairs: return HU_TYPE::OneSuitDragonSevenPairs;
        // None also comes through here, so a losing hand in one suit stays a losing hand.
        default: return shape;
    }
}

int countMelds(const Tiles& pongs, const Tiles& kongs) {
    return static_cast<int>(pongs.size() + kongs.size());
}

HU_TYPE winningShape(const HandKinds& hand, const Tiles& pongs, const Tiles& kongs) {
    const int melds = countMelds(pongs, kongs);
    // Seven pairs need all 14 tiles in the hand, hence no melds. They come before the plain
    // search, which accepts those pairs that can also be read as runs.
    if (melds == 0 && hand.isSevenPairs()) return hand.fours > 0 ? HU_TYPE::DragonSevenPairs : HU_TYPE::SevenPairs;
    if (hand.isAllPongs(melds)) return HU_TYPE::AllPongs;
    return PlainSearch(hand, 0, pongs, kongs).checkPlainWinUtil() ? HU_TYPE::Plain : HU_TYPE::None;
}

HU_TYPE awaitedShape(const HandKinds& hand, const Tiles& pongs, const Tiles& kongs) {
    if (hand.awaitsAllPongs(countMelds(pongs, kongs))) return HU_TYPE::AllPongs;
    // No test for melds is needed, because six pairs and a single already make up the 13 tiles.
    if (hand.awaitsSevenPairs()) return HU_TYPE::SevenPairs;
    if (hand.awaitsSevenPairsWithFour()) return HU_TYPE::DragonSevenPairs;
    return PlainSearch(hand, 0, pongs, kongs).checkReadyHand() ? HU_TYPE::Plain : HU_TYPE::None;
}

// Zunyi pays no more for seven pairs in one suit, and tells plain wins apart by what the hand waited for.
HU_TYPE toZunyi(HU_TYPE type, const Tiles& waitingHand, const Tiles& pongs, const Tiles& kongs) {
    if (type == HU_TYPE::OneSuitSevenPairs) return HU_TYPE::SevenPairs;
    if (type == HU_TYPE::OneSuitDragonSevenPairs) return HU_TYPE::DragonSevenPairs;
    if (type != HU_TYPE::Plain) return type;

    // The waits must be computed by the RoreDi rules: with Zunyi, getReadyTiles would call
    // getZYIHuType and so return here without end. Plain waits are kept, as they are what gets
    // counted.
    const auto waits = RuleHu::getReadyTiles(waitingHand, pongs, kongs, PLAY_TYPE::RoreDi, false);
    // If some tile would complete a better pattern, the wait isn't purely plain and the type stays
    // as it is.
    if (waits.size() != 1 || !waits.contains(HU_TYPE::Plain)) return type;
    const Tiles& tiles = waits.at(HU_TYPE::Plain);
    if (tiles.size() == 1) return HU_TYPE::SingleWait;
    // Holding 2-3-4-5-6 as the open part, for example, waits for 1, 4 and 7.
    return RuleHu::checkBigWide(tiles) ? HU_TYPE::WideWait : type;
}

bool isHinted(HU_TYPE type, bool skipPlain) {
    // Zunyi's SingleWait and WideWait are types of their own, so skipPlain doesn't drop them.
    return type != HU_TYPE::None && !(skipPlain && type == HU_TYPE::Plain);
}

}  // namespace

HU_TYPE RuleHu::getHuType(const Tiles& hand, const Tiles& pongs, const Tiles& kongs) {
    const HU_TYPE shape = winningShape(HandKinds(hand), pongs, kongs);
    return isSameSuit(hand, pongs, kongs) ? inOneSuit(shape) : shape;
}

bool RuleHu::isHu(const Tiles& hand, const Tiles& pongs, const Tiles& kongs) {
    return getHuType(hand, pongs, kongs) != HU_TYPE::None;
}

HU_TYPE RuleHu::getZYIHuType(const Tiles& hand, const Tiles& pongs, const Tiles& kongs, int winTile) {
    // Taking the winning tile out again restores the hand as it waited; winTile must therefore be
    // part of `hand`.
    return toZunyi(getHuType(hand, pongs, kongs), vectorSubAElement(hand, winTile), pongs, kongs);
}

HU_TYPE RuleHu::getReadyType(const Tiles& hand, const Tiles& pongs, const Tiles& kongs) {
    const HU_TYPE shape = awaitedShape(HandKinds(hand), pongs, kongs);
    return isSameSuit(hand, pongs, kongs) ? inOneSuit(shape) : shape;
}

HU_TYPE RuleHu::getZYIReadyType(const Tiles& hand, const Tiles& pongs, const Tiles& kongs) {
    // This hand is still waiting, so it is passed on unchanged.
    return toZunyi(getReadyType(hand, pongs, kongs), hand, pongs, kongs);
}

HU_TYPE RuleHu::readyType(const Tiles& hand, const Tiles& pongs, const Tiles& kongs, PLAY_TYPE playType) {
    return playType == PLAY_TYPE::Zunyi ? getZYIReadyType(hand, pongs, kongs) : getReadyType(hand, pongs, kongs);
}

std::map<HU_TYPE, Tiles> RuleHu::getReadyTiles(const Tiles& hand, const Tiles& pongs, const Tiles& kongs,
                                               PLAY_TYPE playType, bool skipPlain) {
    std::map<HU_TYPE, Tiles> waits;
    for (const int tile : game::kNumberTiles) {
        const Tiles complete = game::withTile(hand, tile);
        const HU_TYPE type = playType == PLAY_TYPE::Zunyi ? getZYIHuType(complete, pongs, kongs, tile)
                                                          : getHuType(complete, pongs, kongs);
        // A type gets a key only with its first tile, so a skipped plain win leaves no empty
        // entry, unlike in RuleGBERHu.
        if (isHinted(type, skipPlain)) waits[type].push_back(tile);
    }
    return waits;
}

Tiles RuleHu::getReadyOutTiles(const Tiles& hand, const Tiles& pongs, const Tiles& kongs, PLAY_TYPE playType,
                               bool skipPlain) {
    return findReadyDiscards(
        hand, [&](const Tiles& rest) { return isHinted(readyType(rest, pongs, kongs, playType), skipPlain); });
}

bool RuleHu::isSameSuit(const Tiles& hand, const Tiles& pongs, const Tiles& kongs) {
    if (!game::isSameSuit(hand)) return false;
    // Once the hand is known to be of one suit, its first tile speaks for all of it. Empty meld
    // lists match.
    const auto matches = [suit = game::suitOf(hand.front())](int tile) { return game::suitOf(tile) == suit; };
    return std::ranges::all_of(pongs, matches) && std::ranges::all_of(kongs, matches);
}

bool RuleHu::checkBigWide(const Tiles& tiles) {
    // The size test guards the indexing. A first face below 3 keeps the last tile in the suit: 18
    // has face 2, and 18 + 6 = 24 is the last tile of that suit.
    return tiles.size() == 3 && game::faceOf(tiles[0]) < 3 && tiles[1] == tiles[0] + 3 && tiles[2] == tiles[0] + 6;
}

Tiles RuleHu::vectorSubAElement(Tiles tiles, int tile) {
    game::removeFirst(tiles, tile);
    return tiles;
}
