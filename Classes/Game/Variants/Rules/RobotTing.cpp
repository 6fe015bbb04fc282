/*
 * Measures how many tiles a hand lacks for a target by counting the tiles it can keep and taking
 * them off the 13 of a waiting hand, less three for a meld. tingNum picks one of three counters by
 * target; a one-suit target is reduced to its shape and goes through tingNum again, suit by suit.
 * minTingNum compares the targets and gathers those that tie for the smallest number.
 */
#include "Game/Variants/Rules/RobotTing.h"

#include <set>

namespace robot {

namespace {

constexpr int kWaitingTiles = 13;
constexpr int kGroups = 5;  // With the pair.

// Hands out the copy counts of a hand, the largest first.
class LargestFirst {
public:
    explicit LargestFirst(const Tiles& hand) {
        for (const auto& [tile, copies] : tileIdMapNum(hand)) m_counts.insert(copies);
    }
    bool empty() const { return m_counts.empty(); }
    // The set must not be empty here, so callers test empty() first. Extracting by iterator
    // removes one entry and leaves equal counts in place.
    int take() { return m_counts.extract(m_counts.begin()).value(); }
    void putBackSingle() { m_counts.insert(1); }

private:
    std::multiset<int, std::greater<>> m_counts;
};

// Scores a split by the tiles it keeps. Three sets, a pair and a partial group give 9 + 2 + 2 =
// 13, so without melds the number is 0.
Ting countTingNum(const Tiles& hand, int melds) {
    const int need = kGroups - melds;
    int best = 0;
    int left = need;
    for (const QYALLGROUP& group : getAllComb(hand)) {
        const int sets = static_cast<int>(group.triplets.size() + group.sequences.size() / 3);
        const int pairs = static_cast<int>(group.pairs.size());
        const int partials = static_cast<int>(group.partials.size() / 2);
        // getAllComb leaves out tiles that join no group, so they are found by subtraction.
        const int leftovers = static_cast<int>(hand.size()) - 3 * sets - 2 * (pairs + partials);

        // One pair takes the pair's place; further pairs count below as triplets that lack a tile.
        int filled = sets + (pairs > 0);
        int score = 3 * sets + 2 * (pairs > 0);
        for (int used = 1; used < pairs && filled < need; ++used, ++filled) score += 2;
        // Without a pair, the last partial group only gives one tile towards it.
        for (int used = 0; used < partials && filled < need; ++used, ++filled)
            score += pairs == 0 && filled == need - 1 ? 1 : 2;
        for (int used = 0; used < leftovers && filled < need; ++used, ++filled) ++score;
        if (score <= best) continue;
        best = score;
        left = need - filled;
    }
    return {kWaitingTiles - 3 * melds - best, left};
}

// Counts of 4, 3, 3, 3 keep 3 + 3 + 3 + 3, and the spare fourth tile starts the pair: 13 - 13 = 0.
Ting tingNumBigPair(const Tiles& hand, int melds) {
    Ting ting{kWaitingTiles - 3 * melds, kGroups - melds};
    for (LargestFirst counts(hand); ting.left > 0 && !counts.empty(); --ting.left) {
        const int copies = counts.take();
        ting.number -= std::min(copies, 3);
        if (copies > 3) counts.putBackSingle();
    }
    return ting;
}

// The first three or four of a kind of a dragon hand is its dragon, and fills one of six places.
Ting tingNum7Pair(const Tiles& hand, bool lacksDragon) {
    Ting ting{kWaitingTiles, lacksDragon ? 6 : 7};
    for (LargestFirst counts(hand); ting.left > 0 && !counts.empty(); --ting.left) {
        int copies = counts.take();
        if (copies >= 3 && lacksDragon) {
            lacksDragon = false;
        } else if (copies == 4) {
            // Outside the dragon's place, four of a kind are two pairs and use up two places, one
            // here and one in the loop header.
            --ting.left;
        } else if (copies == 3) {
            counts.putBackSingle();
            copies = 2;
        }
        ting.number -= copies;
    }
    return ting;
}

Ting tingNumOneSuit(TILE_TYPE target, const Tiles& hand, const Melds& melds) {
    if (!allowsOneSuit(target, melds)) return {};
    // A suit with no tile in the hand gets 14 for the plain shape, which is worse than an unmelded
    // suit with even one tile.
    const Ting withoutTiles{target == TILE_TYPE::OneSuit ? kWaitingTiles + 1 : kOutOfReach};
    Ting best;
    for (int suit = 0; suit < game::kSuits; ++suit) {
        const Tiles tiles = getTilesBySuit(hand, suit);
        const Ting ting = tiles.empty() ? withoutTiles : tingNum(shapeOf(target), tiles, melds.ofSuit(suit));
        if (ting.number < best.number) best = ting;
    }
    return best;
}

}  // namespace

TILE_TYPE shapeOf(TILE_TYPE target) {
    switch (target) {
        case TILE_TYPE::OneSuit: return TILE_TYPE::Plain;
        case TILE_TYPE::OneSuitAllPongs: return TILE_TYPE::AllPongs;
        case TILE_TYPE::OneSuitSevenPairs: return TILE_TYPE::SevenPairs;
        case TILE_TYPE::OneSuitDragonSevenPairs: return TILE_TYPE::DragonSevenPairs;
        default: return target;
    }
}

bool allowsOneSuit(TILE_TYPE target, const Melds& melds) {
    const bool allowsMelds = target == TILE_TYPE::OneSuit || target == TILE_TYPE::OneSuitAllPongs;
    return allowsMelds ? melds.isOfOneSuit() : melds.count() == 0;
}

Ting tingNum(TILE_TYPE target, const Tiles& hand, const Melds& melds) {
    // shapeOf leaves a shape unchanged, so the call made for a suit does not come back to this
    // branch.
    if (target != shapeOf(target)) return tingNumOneSuit(target, hand, melds);
    if (target == TILE_TYPE::Plain) return countTingNum(hand, melds.count());
    if (target == TILE_TYPE::AllPongs) return tingNumBigPair(hand, melds.count());
    return melds.count() > 0 ? Ting{} : tingNum7Pair(hand, target == TILE_TYPE::DragonSevenPairs);
}

ClosestTargets minTingNum(const Tiles& hand, const Melds& melds) {
    ClosestTargets closest;
    for (int index = static_cast<int>(TILE_TYPE::OneSuitDragonSevenPairs); index >= 0; --index) {
        const auto target = static_cast<TILE_TYPE>(index);
        const int number = tingNum(target, hand, melds).number;
        // Targets out of reach tie with the starting 99 and are listed at first; the first smaller
        // number drops them.
        if (number < closest.number) closest = {number, {}};
        if (number == closest.number) closest.targets.push_back(target);
    }
    return closest;
}

}  // namespace robot
