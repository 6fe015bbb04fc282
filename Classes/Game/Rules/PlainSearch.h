#pragma once

#include <vector>

#include "ChangSha/Rules/TileFunctions.h"
#include "Shared/Records/GameRuleRecords.h"

// The kinds of a hand, ascending, with how many of them are held once, twice, three and four times.
struct HandKinds {
    explicit HandKinds(std::vector<int> hand);

    bool isSevenPairs() const { return pairs + 2 * fours == 7; }
    bool isAllPongs(int pongsAndKongs) const { return pongsAndKongs + threes == 4 && pairs == 1; }

    // The same shapes, one tile short.
    bool awaitsAllPongs(int pongsAndKongs) const;
    bool awaitsSevenPairs() const { return pairs == 6 && singles == 1; }
    bool awaitsSevenPairsWithFour() const;

    std::vector<QYMETAPATTERN> units;
    int singles = 0;
    int pairs = 0;
    int threes = 0;
    int fours = 0;
};

// The search for four sets and a pair that the two-player and the four-player rules share. It splits every kind
// into singles, pairs and sets in all ways and then forms runs from the singles. Honours form no runs.
class PlainSearch {
public:
    PlainSearch(const HandKinds& hand, int chows, const std::vector<int>& pongs, const std::vector<int>& kongs);

    // Whether the tiles are four sets and a pair.
    bool checkPlainWinUtil() const;
    // Whether they lack exactly one tile of that.
    bool checkReadyHand() const;

private:
    struct Decomposition {
        std::vector<int> singles;  // Ascending.
        int pairs = 0;
        int sets = 0;
    };
    using Test = bool (*)(const Decomposition&);

    bool search(Test test, int maxPairs) const;
    bool split(Decomposition& parts, std::size_t index, Test test, int maxPairs) const;

    static bool isComplete(const Decomposition& parts);
    static bool isOneShort(const Decomposition& parts);
    static bool checkReadyHandTool(Decomposition parts, bool gapEndsRun);

    std::vector<QYMETAPATTERN> m_units;
    int m_chows;
};

// The distinct tiles of a hand, ascending, whose discard leaves tiles that `isReady` accepts.
template <class Predicate>
std::vector<int> findReadyDiscards(const std::vector<int>& hand, Predicate isReady) {
    std::vector<int> discards;
    for (const QYMETAPATTERN& kind : HandKinds(hand).units) {
        std::vector<int> rest = hand;
        game::removeFirst(rest, kind.tile);
        if (isReady(rest)) discards.push_back(kind.tile);
    }
    return discards;
}
