/*
 * Decides which patterns a hand and its melds win with, which tiles would complete it, and which
 * discards leave it ready. Each public method either packs its lists into a `Holding` or leaves
 * that to another one. For a win, the pair number is worked out once, `mayWin` turns most hands
 * away, and `patternsOf` collects the patterns. The ready tests try the 27 numbered tiles one by
 * one or read the counts alone.
 */
#include "ChangSha/Rules/CSMJCardUtil.h"
#include "ChangSha/Rules/Holding.h"

namespace {

using HuTypes = CSMJCardUtil::HuTypes;

// Four of a kind counts as two pairs and raises the grade.
CS_HU_TYPE sevenPairsGrade(int quads) {
    // Two quads and three quads get the same grade.
    if (quads == 0) return CS_HU_TYPE::SevenPairs;
    return quads == 1 ? CS_HU_TYPE::LuxurySevenPairs : CS_HU_TYPE::DoubleLuxurySevenPairs;
}

// Whether a holding with this pair number can have a pattern at all. Nearly every hand fails here, so the test is
// kept apart from the patterns, small enough to be inlined.
inline bool mayWin(const Holding& holding, int pairNumber) {
    // Each clause keeps a pattern reachable. Seven pairs need not split into melds, but pairs and
    // quads are all even counts; pongs with one pair already have a pair number. A new pattern
    // that fits none of these clauses has to be let through here as well.
    return pairNumber != TileCounts::kNoPair || holding.isAllTwoFiveEight() || holding.counts().hasOnlyEvenCounts() ||
           !holding.isFull();
}

HuTypeList patternsOf(const Holding& holding, int pairNumber, bool selfDrawn) {
    HuTypeList patterns;
    const bool melded = pairNumber != TileCounts::kNoPair;
    const bool allTwoFiveEight = holding.isAllTwoFiveEight();
    // In a holding of a winning size, seven pairs, all pongs and all melded hold no tile just once, so that a plain
    // hand seldom needs its shape.
    const bool mayBeSets = !holding.isFull() || !holding.counts().hasSingle();
    // The empty shape has no pairs and no quads, so none of the three patterns that read it below
    // can match.
    const HandShape shape = mayBeSets ? holding.counts().shape() : HandShape{};
    // Five pairs and one quad give 5 + 2 = 7, which is the grade with one quad.
    if (holding.melds() == 0 && shape.pairs + 2 * shape.quads == 7) patterns.push_back(sevenPairsGrade(shape.quads));
    if (holding.pongsAndKongs() + shape.triplets == Holding::kWinningMelds && shape.pairs == 1) {
        patterns.push_back(CS_HU_TYPE::AllPongs);
    }
    if (allTwoFiveEight) patterns.push_back(CS_HU_TYPE::AllTwoFiveEight);
    if (holding.melds() == Holding::kWinningMelds && shape.pairs == 1 && !selfDrawn && !holding.hasConcealedKong()) {
        patterns.push_back(CS_HU_TYPE::AllMelded);
    }
    // Tiles of one suit are not enough; they must also split into melds and a pair.
    if (melded && holding.isOneSuit()) patterns.push_back(CS_HU_TYPE::OneSuit);

    // Must be worked out after the patterns above and before `Concealed` is added. A plain win
    // counts only when nothing else matched and the pair is 2, 5 or 8. If it is self-drawn from a
    // concealed hand, it is listed as `Concealed` alone, while a bigger pattern keeps its own
    // entry and gets `Concealed` beside it.
    const bool plain = patterns.empty() && Holding::isTwoFiveEight(pairNumber);
    if ((plain || !patterns.empty()) && selfDrawn && holding.isConcealed()) {
        patterns.push_back(CS_HU_TYPE::Concealed);
    } else if (plain) {
        patterns.push_back(CS_HU_TYPE::Plain);
    }
    return patterns;
}

HuTypeList winningPatterns(const Holding& holding, bool selfDrawn) {
    const int pairNumber = holding.pairNumber();
    return mayWin(holding, pairNumber) ? patternsOf(holding, pairNumber, selfDrawn) : HuTypeList{};
}

// The big patterns that the counts alone show the hand to be waiting for.
HuTypes readyByShape(const Holding& holding) {
    HuTypes types;
    // The names bind by position, so they must follow the order of the fields in `HandShape`.
    const auto [singles, pairs, triplets, quads] = holding.counts().shape();
    const int sets = quads + triplets + holding.pongsAndKongs();
    // Without melds these are the two ways to hold 13 tiles: 4 * 3 + 1, waiting to pair the
    // single, or 3 * 3 + 2 * 2, waiting for the third copy of either pair. Pongs and kongs on the
    // table stand in for sets.
    if ((sets == 4 && singles == 1 && pairs == 0) || (sets == 3 && singles == 0 && pairs == 2)) {
        types.push_back(CS_HU_TYPE::AllPongs);
    }
    if (holding.melds() == 0) {
        const int allPairs = pairs + 2 * quads;
        if (allPairs == 6 && singles == 1) types.push_back(sevenPairsGrade(quads));
        // Here 5 * 2 + 3 = 13 tiles wait for the fourth copy of the triplet. That makes one more
        // quad, so the grade is taken for `quads + 1`; in the case before, the last tile only
        // completes a pair.
        if (allPairs == 5 && triplets == 1) types.push_back(sevenPairsGrade(quads + 1));
    }
    if (holding.isAllTwoFiveEight()) types.push_back(CS_HU_TYPE::AllTwoFiveEight);
    if (holding.melds() == Holding::kWinningMelds && singles == 1 && !holding.hasConcealedKong()) {
        types.push_back(CS_HU_TYPE::AllMelded);
    }
    return types;
}

}  // namespace

HuTypeList CSMJCardUtil::GetHuType(const Tiles& hand, const Tiles& pongs, const Kongs& kongs, const Chows& chows,
                                   bool selfDrawn) {
    return winningPatterns({hand, pongs, kongs, chows}, selfDrawn);
}

bool CSMJCardUtil::CanWin(const Tiles& hand, const Tiles& pongs, const Kongs& kongs, const Chows& chows,
                          bool selfDrawn) {
    // A meld takes three tiles out of the hand, so a complete hand has 14, 11, 8, 5 or 2 left.
    // `GetHuType` makes no such test.
    if (hand.size() % 3 != 2) return false;
    const Holding holding(hand, pongs, kongs, chows);
    const int pairNumber = holding.pairNumber();
    return mayWin(holding, pairNumber) && !patternsOf(holding, pairNumber, selfDrawn).empty();
}

bool CSMJCardUtil::CheckJiangJiangHu(const Tiles& hand, const Tiles& pongs, const Kongs& kongs, const Chows& chows) {
    return Holding(hand, pongs, kongs, chows).isAllTwoFiveEight();
}

bool CSMJCardUtil::CheckSameSuit(const Tiles& hand, const Tiles& pongs, const Kongs& kongs, const Chows& chows) {
    return Holding(hand, pongs, kongs, chows).isOneSuit();
}

// Takes the chows second, unlike its neighbours, and hands them on in the order that `Holding`
// expects.
bool CSMJCardUtil::checkMenQing(const Tiles& hand, const Chows& chows, const Tiles& pongs, const Kongs& kongs) {
    return Holding(hand, pongs, kongs, chows).isConcealed();
}

std::map<int, HuTypes> CSMJCardUtil::GetReadyTiles(const Tiles& hand, const Tiles& pongs, const Kongs& kongs,
                                                   const Chows& chows) {
    const Holding holding(hand, pongs, kongs, chows);
    std::map<int, HuTypes> waits;
    for (int tile : game::kNumberTiles) {
        const Holding completed = holding.with(tile);
        HuTypes types = winningPatterns(completed, false);
        // Whatever wins by self-draw wins on a discard too.
        if (types.empty()) continue;
        // Both passes are needed: `AllMelded` can come only from the discard pass and `Concealed`
        // only from the self-drawn one.
        for (CS_HU_TYPE type : winningPatterns(completed, true)) addOneElement(types, type);
        waits.emplace(tile, std::move(types));
    }
    return waits;
}

HuTypes CSMJCardUtil::GetReadyType(const Tiles& hand, const Tiles& pongs, const Kongs& kongs, const Chows& chows) {
    const Holding holding(hand, pongs, kongs, chows);
    HuTypes types = readyByShape(holding);
    for (int tile : game::kNumberTiles) {
        const int pairNumber = holding.with(tile).pairNumber();
        // The suit can be read without the added tile: a lone tile of another suit would fit
        // neither a meld nor the pair, so there would be no pair number.
        if (pairNumber != TileCounts::kNoPair && holding.isOneSuit()) types.push_back(CS_HU_TYPE::OneSuit);
        if (types.empty() && Holding::isTwoFiveEight(pairNumber)) types.push_back(CS_HU_TYPE::Plain);
        if (!types.empty()) break;
    }
    return types;
}

CSMJCardUtil::Tiles CSMJCardUtil::GetReadyOutTiles(const Tiles& hand, const Tiles& pongs, const Kongs& kongs,
                                                   const Chows& chows) {
    Tiles discards;
    for (int tile : game::sorted(hand)) {
        // Each trial starts from the whole hand and takes out one copy, so the other copies of
        // that tile stay. Only whether a ready type exists matters here, not which.
        Tiles rest = hand;
        game::removeFirst(rest, tile);
        if (!GetReadyType(rest, pongs, kongs, chows).empty()) addOneElement(discards, tile);
    }
    return discards;
}
