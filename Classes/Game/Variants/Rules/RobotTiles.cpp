/*
 * Provides the list operations and the search for groups on which the robot's other calculations
 * rest. getAllComb puts isolated tiles aside and hands the rest to Splitter, which tries the ways
 * to take triplets, runs, pairs and partials and records each finished split. The choosing
 * functions share one recursive helper. Tile lists are passed and returned by value, so callers
 * keep their own lists unchanged.
 */
#include "Game/Variants/Rules/RobotTiles.h"

#include <array>

namespace robot {

namespace {

// The first id past the last suit, and so the size of an array indexed by tile.
constexpr int kTileIds = game::tileOf(game::kSuits, 0);

void choose(const Tiles& tiles, std::size_t width, std::size_t from, int count, Tiles& chosen,
            std::vector<Tiles>& out) {
    if (count == 0) return out.push_back(chosen);
    // Each step looks only at later positions, so 1, 2, 3 with count 2 gives 1 2, 1 3 and 2 3.
    // Choices go by position, so equal tiles can give equal choices. A negative count gives none.
    for (std::size_t at = from; count > 0 && at + width <= tiles.size(); at += width) {
        chosen.insert(chosen.end(), tiles.begin() + at, tiles.begin() + at + width);
        choose(tiles, width, at + width, count - 1, chosen, out);
        chosen.resize(chosen.size() - width);
    }
}

// The depth-first search behind getAllComb.
class Splitter {
public:
    explicit Splitter(const Tiles& tiles) {
        // sortCards drops ids outside the suits, which keeps the index within m_copies.
        for (const int tile : sortCards(tiles)) ++m_copies[tile];
        split();
    }

    std::vector<QYALLGROUP> splits;

private:
    void split() {
        std::array<int, 4> lowest{kNoTile, kNoTile, kNoTile, kNoTile};
        std::size_t kinds = 0;
        for (int tile = 0; tile < kTileIds && kinds < lowest.size(); ++tile) {
            if (m_copies[tile] > 0) lowest[kinds++] = tile;
        }
        if (kinds == 0) return splits.push_back(m_group);

        const bool isSingle = m_copies[lowest[0]] == 1;
        // A lone tile without a partner joins no group. It is taken out only for the rest of this
        // branch and then put back.
        if (isSingle && !canBeSequence(lowest[0], lowest[1])) {
            --m_copies[lowest[0]];
            split();
            ++m_copies[lowest[0]];
            return;
        }
        takeGroupsOf(lowest[0], lowest[1], lowest[2]);
        // A single lowest tile may also be passed over for now. In 3, 4, 4, 4 the first call finds
        // only 3 4 with 4 4; this one finds the triplet of 4, after which 3 is left alone.
        if (isSingle) takeGroupsOf(lowest[1], lowest[2], lowest[3]);
    }

    void takeGroupsOf(int tile, int second, int third) {
        const int copies = m_copies[tile];
        const bool hasPartner = canBeSequence(tile, second);
        if (copies >= 3) take(m_group.triplets, {tile}, 3);
        if (isSequence(tile, second, third)) take(m_group.sequences, {tile, second, third}, 1);
        // Three copies are split into a pair only if the third can join a partner: 4, 4, 4, 5 also
        // becomes 4 4 and 4 5.
        if (copies == 2 || (copies == 3 && hasPartner)) take(m_group.pairs, {tile}, 2);
        if (hasPartner) take(m_group.partials, {tile, second}, 1);
    }

    void take(Tiles& list, std::initializer_list<int> tiles, int copies) {
        list.insert(list.end(), tiles);
        for (const int tile : tiles) m_copies[tile] -= copies;
        // All branches share m_copies and m_group, so both must be restored after the recursion
        // before the next group is tried.
        split();
        for (const int tile : tiles) m_copies[tile] += copies;
        list.resize(list.size() - tiles.size());
    }

    std::array<int, kTileIds> m_copies{};
    QYALLGROUP m_group;
};

}  // namespace

bool Melds::isOfOneSuit() const {
    return count() == 0 || game::isSameSuit(joined(kongs, pongs));
}

Melds Melds::ofSuit(int suit) const {
    return {getTilesBySuit(kongs, suit), getTilesBySuit(pongs, suit)};
}

HU_TYPE typeTileToHu(TILE_TYPE target) {
    using enum HU_TYPE;
    // The index is the numeric value of TILE_TYPE, so the entries must stay in the order of that
    // enum. A negative value becomes a huge index and gives None.
    constexpr std::array kPatterns{Plain,           AllPongs,         SevenPairs,        OneSuit,
                                   OneSuitAllPongs, DragonSevenPairs, OneSuitSevenPairs, OneSuitDragonSevenPairs};
    const auto index = static_cast<std::size_t>(target);
    return index < kPatterns.size() ? kPatterns[index] : None;
}

Tiles joined(Tiles front, const Tiles& back, int copies) {
    // With two copies, 3 and 7 become 3, 3, 7, 7, the flat layout that getTwoComb reads.
    for (const int tile : back) front.insert(front.end(), copies, tile);
    return front;
}

Tiles getSubVector(Tiles tiles, const Tiles& removed) {
    // Each entry takes out one copy: 4, 4, 5 without 4 leaves 4, 5.
    for (const int tile : removed) game::removeFirst(tiles, tile);
    return tiles;
}

Tiles getTilesBySuit(Tiles tiles, int suit) {
    std::erase_if(tiles, [=](int tile) { return game::suitOf(tile) != suit; });
    return tiles;
}

Tiles eraseTilesBySuit(const Tiles& tiles, int suit) {
    return getSubVector(sortCards(tiles), getTilesBySuit(tiles, suit));
}

Tiles sortCards(Tiles tiles) {
    std::erase_if(tiles, [](int tile) { return tile < 0 || tile >= kTileIds; });
    return game::sorted(std::move(tiles));
}

Needs eraseRepet(const Needs& needs) {
    std::map<int, bool> claimable;
    // One claimable entry is enough to make the merged tile claimable.
    for (const QYNEEDTILE& need : needs) claimable[need.tileId] |= need.claimable;
    Needs merged;
    for (const auto& [tile, isClaimable] : claimable) merged.push_back({tile, isClaimable});
    return merged;
}

Counts tileIdMapNum(const Tiles& tiles) {
    Counts counts;
    for (const int tile : tiles) ++counts[tile];
    return counts;
}

Tiles groupToVec(const QYALLGROUP& group) {
    // Triplets and pairs store one id per group and have to be multiplied, while sequences and
    // partials list every tile.
    return joined(joined(joined(joined({}, group.triplets, 3), group.sequences), group.pairs, 2), group.partials);
}

Tiles tilesHeld(const Tiles& tiles, int copies) {
    Tiles kinds;
    for (const auto& [tile, count] : tileIdMapNum(tiles)) {
        // The count must match exactly, so a triplet is not also reported as a pair.
        if (count == copies) kinds.push_back(tile);
    }
    return kinds;
}

Tiles singleTiles(const Tiles& tiles) {
    Tiles singles = tilesHeld(tiles, 1);
    std::erase_if(singles, [&](int tile) {
        return std::ranges::any_of(tiles, [=](int other) { return canBeSequence(tile, other); });
    });
    return singles;
}

std::vector<Tiles> getNumberComb(const Tiles& tiles, int count) {
    std::vector<Tiles> choices;
    Tiles chosen;
    choose(tiles, 1, 0, count, chosen, choices);
    return choices;
}

std::vector<Tiles> getTwoComb(const Tiles& couples, int count) {
    std::vector<Tiles> choices;
    Tiles chosen;
    // An odd list cannot be read as couples and gives no choice at all, not even the empty one for
    // a count of 0.
    if (couples.size() % 2 == 0) choose(couples, 2, 0, count, chosen, choices);
    return choices;
}

std::vector<QYALLGROUP> getAllComb(const Tiles& tiles) {
    // Removing isolated tiles first keeps the search smaller. plainOptions gets them back by
    // subtracting the groups from the whole hand.
    return Splitter(getSubVector(tiles, singleTiles(tiles))).splits;
}

}  // namespace robot
