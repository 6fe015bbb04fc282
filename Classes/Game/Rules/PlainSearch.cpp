/*
 * Groups a hand into kinds with their counts, then searches for a way to cut those counts into
 * four sets and a pair. Both public checks run the same backtracking search; they differ in the
 * test applied once every kind is split and in how many pairs a branch may hold. Chows enter as
 * finished sets, while pongs and kongs join the hand's kinds as extra units.
 */
#include "Game/Rules/PlainSearch.h"

#include <algorithm>

#include "ChangSha/Rules/GroupSplitter.h"

namespace {

constexpr int kSetsOfAWin = 4;

int takeFirst(std::vector<int>& tiles) {
    const int first = tiles.front();
    tiles.erase(tiles.begin());
    return first;
}

}  // namespace

HandKinds::HandKinds(std::vector<int> hand) {
    // Equal tiles must be neighbours, because a new unit starts whenever the tile changes.
    std::ranges::sort(hand);
    for (const int tile : hand) {
        if (units.empty() || units.back().tile != tile) units.push_back({tile, 0, true});
        ++units.back().count;
    }
    for (const QYMETAPATTERN& unit : units) {
        singles += unit.count == 1;
        pairs += unit.count == 2;
        threes += unit.count == 3;
        fours += unit.count == 4;
    }
}

// Either 3+3+3+3+1, where the single needs its pair, or 3+3+3+2+2, where one pair grows into a
// set.
bool HandKinds::awaitsAllPongs(int pongsAndKongs) const {
    const int sets = threes + fours + pongsAndKongs;
    return (sets == 4 && singles == 1 && pairs == 0) || (sets == 3 && pairs == 2 && singles == 0);
}

// The awaited tile must leave a four among the pairs: 4+2+2+2+2+1 completes its single,
// 3+2+2+2+2+2 turns the three into a four.
bool HandKinds::awaitsSevenPairsWithFour() const {
    const int allPairs = pairs + 2 * fours;
    return (allPairs == 6 && singles == 1 && fours > 0) || (allPairs == 5 && threes == 1);
}

PlainSearch::PlainSearch(const HandKinds& hand, int chows, const std::vector<int>& pongs, const std::vector<int>& kongs)
    : m_units(hand.units), m_chows(chows) {
    for (const int tile : pongs) m_units.push_back({tile, 3, false});
    for (const int tile : kongs) m_units.push_back({tile, 4, false});
}

bool PlainSearch::checkPlainWinUtil() const {
    return search(isComplete, 1);
}

bool PlainSearch::checkReadyHand() const {
    return search(isOneShort, 2);
}

bool PlainSearch::search(Test test, int maxPairs) const {
    Decomposition parts{{}, 0, m_chows};
    return split(parts, 0, test, maxPairs);
}

bool PlainSearch::split(Decomposition& parts, std::size_t index, Test test, int maxPairs) const {
    if (parts.pairs > maxPairs) return false;
    if (index == m_units.size()) return test(parts);

    const QYMETAPATTERN& unit = m_units[index];
    const std::size_t singlesBefore = parts.singles.size();
    const int pairsBefore = parts.pairs;
    const int setsBefore = parts.sets;
    for (const game::GroupSplit& sizes : game::splitsOf(unit.count, unit.from_hand)) {
        for (const int size : sizes) {
            if (size == 1) parts.singles.push_back(unit.tile);
            parts.pairs += size == 2;
            parts.sets += size >= 3;
        }
        if (split(parts, index + 1, test, maxPairs)) return true;
        // The next split must start from the state before this kind; singles were only appended,
        // so shortening the list restores it.
        parts.singles.resize(singlesBefore);
        parts.pairs = pairsBefore;
        parts.sets = setsBefore;
    }
    return false;
}

bool PlainSearch::isComplete(const Decomposition& parts) {
    // With two sets found, 6 singles must form the other two. More than four sets give a negative
    // number, which the signed std::ssize never equals.
    const int runTiles = 3 * (kSetsOfAWin - parts.sets);
    if (parts.pairs != 1 || std::ssize(parts.singles) != runTiles) return false;

    std::vector<int> singles = parts.singles;
    while (!singles.empty()) {
        // The lowest single can only begin a run, so no other grouping has to be tried.
        const int first = takeFirst(singles);
        const bool isRun = game::removeFirst(singles, first + 1) && game::removeFirst(singles, first + 2);
        if (!isRun || !game::isNumberTile(first)) return false;
    }
    return true;
}

bool PlainSearch::isOneShort(const Decomposition& parts) {
    // With three sets and the singles 0, 2, 3, 4, the first reading pairs 0 with 2 and then fails
    // on 3 and 4; the second lets 0 wait and finds the run 2-3-4.
    return checkReadyHandTool(parts, false) || checkReadyHandTool(parts, true);
}

// A ready hand has exactly one defect: a single that waits for its pair, a run with a gap, or a second pair.
// `gapEndsRun` reads the start of a broken run as the waiting single instead of as a run with a gap.
bool PlainSearch::checkReadyHandTool(Decomposition parts, bool gapEndsRun) {
    int defects = 0;
    while (!parts.singles.empty() && defects <= 1) {
        const int first = takeFirst(parts.singles);
        const bool alone = parts.singles.empty() || game::suitOf(parts.singles.front()) != game::suitOf(first);
        bool waitsForPair = alone;
        defects += alone;
        for (int next = first + 1; next <= first + 2 && !waitsForPair; ++next) {
            if (game::removeFirst(parts.singles, next)) continue;
            ++defects;
            waitsForPair = gapEndsRun;
        }
        if (waitsForPair) {
            ++parts.pairs;
        } else if (game::isNumberTile(first)) {
            // Honours add no set here, so 48 and 49 can't pass for a run with a gap.
            ++parts.sets;
        }
    }
    if (parts.pairs > 1) {
        --parts.pairs;
        ++parts.sets;
        ++defects;
    }
    return defects == 1 && parts.pairs == 1 && parts.sets == kSetsOfAWin;
}
