/*
 * Chooses a robot's move: win, declare ready, kong, pong, discard or pass. Each search tries its
 * options in a set order and returns the first that fits, so moving a branch changes how the robot
 * plays. The searches that take a missing suit rule out winning and declaring ready while the hand
 * still holds a tile of it. m_lastPlays carries a seat's plan from one search to the next, where
 * shouldPong weighs a claim against it.
 */
#include "Game/Variants/Rules/AIUtils.h"

#include "Game/Rules/RuleHu.h"
#include "Game/Variants/Rules/RobotTing.h"
#include "Game/Variants/Rules/RuleClaims.h"

using namespace robot;

namespace {

constexpr double kPoorChance = 0.1;

QYOPTDATA answer(OPT_TYPE option, int tile = kNoTile, HU_TYPE readyType = HU_TYPE::None) {
    return {tile, KONG_TYPE::None, HU_TYPE::None, readyType, {option}, {}};
}

QYOPTDATA win(HU_TYPE pattern) {
    return {kNoTile, KONG_TYPE::None, pattern, HU_TYPE::None, {OPT_TYPE::Hu}, {}};
}

QYOPTDATA kong(int tile, KONG_TYPE kind) {
    return {tile, kind, HU_TYPE::None, HU_TYPE::None, {OPT_TYPE::Kong}, {}};
}

HU_TYPE patternOf(const Tiles& tiles, const Melds& melds) {
    return RuleHu::getHuType(tiles, melds.pongs, melds.kongs);
}

bool holdsSuit(const Tiles& tiles, int suit) {
    return !getTilesBySuit(tiles, suit).empty();
}

// The discards that leave a ready hand, with the pattern that it waits for.
std::map<int, HU_TYPE> tilesLeadToReady(const Tiles& tiles, const Melds& melds) {
    std::map<int, HU_TYPE> discards;
    // Each distinct tile is tried once, with a single copy removed.
    for (const auto& [tile, copies] : tileIdMapNum(tiles)) {
        const HU_TYPE pattern = RuleHu::getReadyType(getSubVector(tiles, {tile}), melds.pongs, melds.kongs);
        if (pattern != HU_TYPE::None) discards[tile] = pattern;
    }
    return discards;
}

// Expects three copies in hand and the fourth outside it, on offer or just drawn. melds is a copy,
// so the caller's stays as it was.
ClosestTargets targetsAfterKong(const Tiles& hand, Melds melds, int tile) {
    melds.kongs.push_back(tile);
    return minTingNum(getSubVector(hand, {tile, tile, tile}), melds);
}

bool shouldKong(const Tiles& hand, const Melds& melds, int tile) {
    if (!RuleKong::isKong(hand, tile)) return false;
    const ClosestTargets before = minTingNum(hand, melds);
    const ClosestTargets after = targetsAfterKong(hand, melds, tile);
    // A smaller number is closer to a ready hand. At equal distance the kong must keep at least as
    // many targets: 5 before allows 5 after, but not 4.
    return after.number < before.number ||
           (after.number == before.number && after.targets.size() >= before.targets.size());
}

bool shouldStuffyKong(const Tiles& hand, const Melds& melds, int tile) {
    // hand comes without the drawn tile, so it is put back to measure the position without the
    // kong. A tie is enough here.
    return RuleKong::isKong(hand, tile) &&
           targetsAfterKong(hand, melds, tile).number <= minTingNum(game::withTile(hand, tile), melds).number;
}

KONG_TYPE kongOfDraw(const Tiles& hand, const Melds& melds, int tile) {
    if (shouldStuffyKong(hand, melds, tile)) return KONG_TYPE::Concealed;
    return game::contains(melds.pongs, tile) ? KONG_TYPE::Added : KONG_TYPE::None;
}

// Plays the claim out on its own copy of the table: the pong is laid down and the tile leaves the
// discards of the seat that threw it.
Play playAfterPong(const QYHANDTILES& hand, OpenTiles table, const AIUtils::Offer& offer) {
    table.allPongs[hand.seat].push_back(offer.tile);
    Tiles& discards = table.allOutTiles[offer.fromSeat];
    // Searching from the end removes the latest copy: taking 5 from {5, 9, 5} leaves {5, 9}. A
    // reverse iterator's base() points one past its element, hence the std::next.
    if (const auto last = std::ranges::find(discards.rbegin(), discards.rend(), offer.tile); last != discards.rend())
        discards.erase(std::next(last).base());
    return searchBestPlay({hand.seat, getSubVector(hand.tiles, {offer.tile, offer.tile})}, table);
}

}  // namespace

void AIUtils::initAI(int playerNum) {
    m_playerNum = playerNum;
    m_lastPlays.clear();
    m_discardsHistory.clear();
    for (int seat = 0; seat < playerNum; ++seat) m_discardsHistory[seat] = {};
}

void AIUtils::addHistory(int seat, int tile, const OpenTiles& table) {
    // Keeps only discards made late in the wall by a seat that already has a kong.
    const bool isLate = table.getWallRemain() <= robot::kLateWall;
    if (isLate && table.allKongs.contains(seat) && !table.allKongs.at(seat).empty())
        m_discardsHistory[seat].push_back(tile);
}

int AIUtils::remember(int seat, const Play& play) {
    m_lastPlays[seat] = play;
    return play.tile;
}

// The hand must hold the suit, since ranges::max needs a non-empty range; the callers make sure of
// that. The stored plan is dropped, so shouldPong has no outdated play to compare with.
int AIUtils::dropMissingTile(const QYHANDTILES& hand, int missingSuit) {
    m_lastPlays.erase(hand.seat);
    return std::ranges::max(getTilesBySuit(hand.tiles, missingSuit));
}

QYOPTDATA AIUtils::searchFirstHandOpt(const QYHANDTILES& hand, int missingSuit) {
    const QYHANDTILES usable{hand.seat, eraseTilesBySuit(hand.tiles, missingSuit)};
    const bool isBlocked = holdsSuit(hand.tiles, missingSuit);
    if (const HU_TYPE pattern = patternOf(hand.tiles, {}); !isBlocked && pattern != HU_TYPE::None) return win(pattern);
    if (!isBlocked && !tilesLeadToReady(usable.tiles, {}).empty()) {
        const Play play = searchBestPlay(usable, {.seatCount = m_playerNum});
        return answer(OPT_TYPE::Ready, play.tile, typeTileToHu(play.target));
    }
    for (const int tile : tilesHeld(usable.tiles, game::kCopies)) {
        // One of the four copies is taken out to stand for the drawn tile.
        if (shouldStuffyKong(getSubVector(usable.tiles, {tile}), {}, tile)) return kong(tile, KONG_TYPE::Concealed);
    }
    if (isBlocked) return answer(OPT_TYPE::Discard, dropMissingTile(hand, missingSuit));
    return answer(OPT_TYPE::Discard, remember(hand.seat, searchBestPlay(usable, OpenTiles::untouched(m_playerNum))));
}

QYOPTDATA AIUtils::searchBestOpt(const QYHANDTILES& hand, const OpenTiles& table, int drawnTile, int missingSuit,
                                 bool seatFirst) {
    // hand excludes drawnTile. The kong check below needs it that way, while the win, ready and
    // discard searches take the full hand.
    const QYHANDTILES full{hand.seat, sortCards(game::withTile(hand.tiles, drawnTile))};
    if (holdsSuit(full.tiles, missingSuit)) return searchBestOptMissing(hand, table, drawnTile, missingSuit);

    const Melds melds = table.meldsOf(hand.seat);
    if (const HU_TYPE pattern = patternOf(full.tiles, melds); pattern != HU_TYPE::None) return win(pattern);
    if (seatFirst && !tilesLeadToReady(full.tiles, {}).empty()) {
        const Play play = searchBestPlay(full, table);
        return answer(OPT_TYPE::Ready, remember(hand.seat, play), typeTileToHu(play.target));
    }
    if (const KONG_TYPE kind = kongOfDraw(hand.tiles, melds, drawnTile); kind != KONG_TYPE::None)
        return kong(drawnTile, kind);

    const int tile = remember(hand.seat, searchBestPlay(full, table));
    const auto ready = tilesLeadToReady(full.tiles, melds);
    return answer(OPT_TYPE::Discard, tile == kNoTile ? drawnTile : tile,
                  ready.empty() ? HU_TYPE::None : ready.begin()->second);
}

QYOPTDATA AIUtils::searchBestOptMissing(const QYHANDTILES& hand, const OpenTiles& table, int drawnTile,
                                        int missingSuit) {
    const Melds melds = table.meldsOf(hand.seat);
    int tile = drawnTile;
    if (game::suitOf(drawnTile) != missingSuit) {
        const KONG_TYPE kind = kongOfDraw(eraseTilesBySuit(hand.tiles, missingSuit), melds, drawnTile);
        if (kind != KONG_TYPE::None) return kong(drawnTile, kind);
        tile = dropMissingTile(hand, missingSuit);
    }
    const Tiles rest = getSubVector(game::withTile(hand.tiles, drawnTile), {tile});
    // The hand can count as ready only if this discard rids it of its last missing-suit tile.
    return answer(OPT_TYPE::Discard, tile,
                  holdsSuit(rest, missingSuit) ? HU_TYPE::None : RuleHu::getReadyType(rest, melds.pongs, melds.kongs));
}

QYOPTDATA AIUtils::searchReadyOpt(const Tiles& hand, int tile, bool selfDrawn) {
    if (const HU_TYPE pattern = patternOf(game::withTile(hand, tile), {}); pattern != HU_TYPE::None)
        return win(pattern);
    // The hand itself stays as it is: a tile that does not win is discarded again or passed.
    return selfDrawn ? answer(OPT_TYPE::Discard, tile) : answer(OPT_TYPE::Pass);
}

QYOPTDATA AIUtils::searchBestResponse(const QYHANDTILES& hand, const OpenTiles& table, const Offer& offer,
                                      int missingSuit) {
    if (game::suitOf(offer.tile) == missingSuit) return answer(OPT_TYPE::Pass);
    const QYHANDTILES usable{hand.seat, eraseTilesBySuit(hand.tiles, missingSuit)};
    const bool isBlocked = holdsSuit(hand.tiles, missingSuit);
    const Melds melds = table.meldsOf(hand.seat);

    const HU_TYPE pattern = isBlocked ? HU_TYPE::None : patternOf(game::withTile(usable.tiles, offer.tile), melds);
    // A plain pattern wins only with a kong of one's own, a kong behind the offered tile, or a
    // discarder who is ready. Other patterns need none of these.
    const bool plainMayWin = !melds.kongs.empty() || offer.kongState != KONG_STATE::None || offer.fromSeatReady;
    if (pattern != HU_TYPE::None && (pattern != HU_TYPE::Plain || plainMayWin)) return win(pattern);
    // A robbable tile can be won with but not claimed for a meld.
    if (offer.kongState == KONG_STATE::Robbable) return answer(OPT_TYPE::Pass);

    if (shouldKong(usable.tiles, melds, offer.tile)) return kong(offer.tile, KONG_TYPE::Exposed);
    // Has to come before remember and dropMissingTile, which replace or erase the play that
    // shouldPong reads.
    if (!shouldPong(usable, table, offer)) return answer(OPT_TYPE::Pass);
    return answer(OPT_TYPE::Pong, isBlocked ? dropMissingTile(hand, missingSuit)
                                            : remember(hand.seat, playAfterPong(usable, table, offer)));
}

bool AIUtils::shouldPong(const QYHANDTILES& hand, const OpenTiles& table, const Offer& offer) const {
    if (!RulePong::isPong(hand.tiles, offer.tile)) return false;
    Melds melds = table.meldsOf(hand.seat);
    const int before = minTingNum(hand.tiles, melds).number;
    melds.pongs.push_back(offer.tile);
    const int after = minTingNum(getSubVector(hand.tiles, {offer.tile, offer.tile}), melds).number;
    // A change in distance settles the matter. Chances count only on a tie, and without a stored
    // target the claim is declined.
    if (after != before) return after < before;
    if (!m_lastPlays.contains(hand.seat) || m_lastPlays.at(hand.seat).target == TILE_TYPE::None) return false;

    const Play& last = m_lastPlays.at(hand.seat);
    // With both chances below 0.1 and different targets, the higher target decides, so 0.04 can
    // beat 0.05. Otherwise the chance does: 0.25 against 0.30 declines.
    const Play next = playAfterPong(hand, table, offer);
    if (next.target != last.target && next.chance < kPoorChance && last.chance < kPoorChance)
        return next.target > last.target;
    return next.chance >= last.chance;
}

// The shortest suit, and of those the one that the hand misses least.
int AIUtils::selectMissingSuit(const Tiles& tiles) {
    // Pairs compare by tile count first: counts of 3, 3 and 7, with distances of 4 and 2 for the
    // first two, choose suit 1. On a full tie the lowest suit wins.
    const auto cost = [&](int suit) {
        return std::pair(getTilesBySuit(tiles, suit).size(), minTingNum(eraseTilesBySuit(tiles, suit), {}).number);
    };
    return std::ranges::min({0, 1, 2}, {}, cost);
}
