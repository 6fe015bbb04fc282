/*
 * Decides whether a holding is four melds and a pair, or one tile short of that. MakeGroups
 * gathers equal tiles, splitGroups breaks the groups into parts, and each full set of parts goes
 * to a test here until one accepts it. The ready test does not try out tiles: it counts what the
 * parts lack.
 */
#include <algorithm>
#include <optional>

#include "ChangSha/Rules/CSMJCardUtil.h"
#include "ChangSha/Rules/GroupSplitter.h"
#include "ChangSha/Rules/Holding.h"

namespace {

using Tiles = CSMJCardUtil::Tiles;
using Groups = CSMJCardUtil::Groups;

int numberOf(int tile) {
    return game::faceOf(tile) + 1;
}

// The tiles of the parts of one size, ascending.
Tiles partsOfSize(const Groups& chosen, int size) {
    Tiles tiles;
    for (const auto& group : chosen) {
        if (group.count == size) tiles.push_back(group.tile);
    }
    return game::sorted(std::move(tiles));
}

int fixedMelds(const CSMJCardUtil::Chows& chows, const Groups& chosen) {
    const auto sets = std::ranges::count_if(chosen, [](const auto& group) { return group.count >= 3; });
    return static_cast<int>(chows.size() + sets);
}

int takeFirst(Tiles& tiles) {
    const int first = tiles.front();
    tiles.erase(tiles.begin());
    return first;
}

// Expects ascending tiles. Nothing lower is left to join the lowest tile, so it must start a run.
bool takeLowestRun(Tiles& tiles) {
    const int lowest = takeFirst(tiles);
    return game::removeFirst(tiles, lowest + 1) && game::removeFirst(tiles, lowest + 2);
}

// The pair's tile when the parts are four melds and one pair.
std::optional<int> winningPair(const CSMJCardUtil::Chows& chows, const Groups& chosen) {
    if (std::ranges::count(chosen, 1, &QYCSMetaPattern::count) % 3 != 0) return std::nullopt;
    int melds = fixedMelds(chows, chosen);
    for (Tiles singles = partsOfSize(chosen, 1); !singles.empty(); ++melds) {
        if (!takeLowestRun(singles)) return std::nullopt;
    }
    Tiles pairs = partsOfSize(chosen, 2);
    // Three neighbouring pairs are two equal runs: pairs 2, 3, 4, 5 give two melds and leave 5.
    // Pairs 2, 5, 6, 7 fail here, but pass once the splitter breaks 5, 6 and 7 into single tiles.
    for (; pairs.size() >= 2; melds += 2) {
        if (!takeLowestRun(pairs)) return std::nullopt;
    }
    if (pairs.size() != 1 || melds != Holding::kWinningMelds) return std::nullopt;
    return pairs.front();
}

// Reads single tiles as runs, counting the places where a tile is missing.
struct RunWalk {
    // When false, a run with a missing tile still counts as a run; when true, it is given up and a
    // tile is set aside. Singles 2, 4, 5, 6 need the second reading: 2 is set aside and 4, 5, 6
    // form a run with one defect, while the first reading finds two defects.
    bool gapsAllowed = false;
    int runs = 0;
    int defects = 0;
    Tiles setAside;  // Tiles that would have to become the pair.

    void walk(Tiles singles) {
        while (!singles.empty()) {
            const int tile = takeFirst(singles);
            if (singles.empty() || game::suitOf(singles.front()) != game::suitOf(tile)) {
                ++defects;
                setAside.push_back(tile);
            } else {
                completeRun(singles, tile);
            }
        }
    }

    void completeRun(Tiles& singles, int lowest) {
        for (int tile = lowest; tile < lowest + 2; ++tile) {
            if (game::removeFirst(singles, tile + 1)) continue;
            ++defects;
            if (gapsAllowed) return setAside.push_back(tile);
        }
        ++runs;
    }
};

}  // namespace

Groups CSMJCardUtil::MakeGroups(const Tiles& hand, const Tiles& pongs, const Kongs& kongs) {
    Groups groups;
    // Sorting brings equal tiles together, so comparing with the last group is enough.
    for (int tile : game::sorted(hand)) {
        if (groups.empty() || groups.back().tile != tile) groups.push_back({tile, 0, true});
        ++groups.back().count;
    }
    for (int tile : pongs) groups.push_back({tile, 3, false});
    for (const auto& kong : kongs) groups.push_back({kong.tile, 4, false});
    return groups;
}

bool CSMJCardUtil::CheckPlainWinUtil(const Chows& chows, Groups& chosen, const Groups& groups, std::size_t index,
                                     int& pairNumber) {
    return game::splitGroups(chosen, groups, index, [&](const Groups& parts) {
        const auto pair = winningPair(chows, parts);
        // Written only on success, so a failed search leaves the caller's value alone.
        if (pair) pairNumber = numberOf(*pair);
        return pair.has_value();
    });
}

bool CSMJCardUtil::CheckReadyHand(const Chows& chows, Groups& chosen, const Groups& groups, std::size_t index,
                                  int& pairNumber) {
    return game::splitGroups(chosen, groups, index, [&](const Groups& parts) {
        const Tiles singles = partsOfSize(parts, 1);
        return CheckReadyHandTool(chows, parts, singles, false, pairNumber) ||
               CheckReadyHandTool(chows, parts, singles, true, pairNumber);
    });
}

bool CSMJCardUtil::CheckReadyHandTool(const Chows& chows, const Groups& chosen, Tiles singles, bool gapsAllowed,
                                      int& pairNumber) {
    RunWalk runs;
    runs.gapsAllowed = gapsAllowed;
    runs.walk(std::move(singles));
    Tiles& candidates = runs.setAside;
    for (int pair : partsOfSize(chosen, 2)) candidates.push_back(pair);
    if (candidates.empty() || candidates.size() > 2) return false;

    // Of two pairs, one waits to become a meld.
    const int waitingPairs = static_cast<int>(candidates.size()) - 1;
    // Exactly one tile may be lacking: a gap in a run, a partner for a lone tile, or the third
    // tile of one of two pairs.
    if (runs.defects + waitingPairs != 1) return false;
    if (fixedMelds(chows, chosen) + runs.runs + waitingPairs != Holding::kWinningMelds) return false;

    // Either candidate may end up as the pair, so a 2, 5 or 8 is preferred: of pairs 3 and 5, 5 is
    // reported.
    const auto best = std::ranges::find_if(candidates, Holding::isTwoFiveEight, numberOf);
    pairNumber = numberOf(best != candidates.end() ? *best : candidates.front());
    return true;
}
