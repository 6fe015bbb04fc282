/*
 * Works out which discards bring a hand nearer to a target and which tiles it then waits for.
 * getAllDiscard sends a target without a suit rule straight to needsOfShape, and a one-suit target
 * through the choice of a suit first. optionsFor builds the options, and needsOfShape turns the
 * tiles outside each option's kept ones into discards, merging the needs where several options
 * share a discard. Each step copies an Option and extends the copy, so one base can serve many
 * branches.
 */
#include "Game/Variants/Rules/RobotNeeds.h"

#include <optional>

#include "Game/Variants/Rules/RobotTing.h"

namespace robot {

namespace {

// A way on for a hand: the tiles that stay and those that they wait for.
struct Option {
    Tiles kept;
    Needs needs;
    std::optional<int> onlyDiscard;  // Otherwise any tile that is not kept may go.

    // The result carries no onlyDiscard, so that field has to be set last, as addBreakUps does.
    Option keeping(const Tiles& tiles, int copies) const { return {joined(kept, tiles, copies), needs}; }
    Option needing(const Tiles& tiles, bool claimable = false) const {
        Option more = *this;
        for (const int tile : tiles) more.needs.push_back({tile, claimable});
        return more;
    }
    Option pairing(const Tiles& singles) const { return keeping(singles, 1).needing(singles); }
    // Couples lie flat, two entries each: 3, 4, 7, 7 are two couples. One entry of each is kept
    // per listed tile, and the third tiles become needs.
    Option completing(const Tiles& couples) const {
        Option more = keeping(couples, 1);
        for (std::size_t at = 0; at + 1 < couples.size(); at += 2) {
            for (const QYNEEDTILE& need : tilesTurnThree(couples[at], couples[at + 1])) more.needs.push_back(need);
        }
        return more;
    }
};
using Options = std::vector<Option>;

int sizeOf(const Tiles& tiles) {
    return static_cast<int>(tiles.size());
}

// A count of 0 gives the base itself as the one option; a negative count, or one above the number
// of singles, gives none.
void addPairings(Options& options, const Option& base, const Tiles& singles, int count) {
    for (const Tiles& chosen : getNumberComb(singles, count)) options.push_back(base.pairing(chosen));
}

// A complete hand has to give up one of its own tiles.
void addBreakUps(Options& options, const QYALLGROUP& group, const Tiles& complete, int eye) {
    const auto add = [&](int tile, Needs needs) {
        options.push_back({getSubVector(complete, {tile}), std::move(needs), tile});
    };
    for (const int tile : group.triplets) add(tile, {{tile, false}});
    for (std::size_t at = 0; at < group.sequences.size(); ++at) {
        // `run` points at the first tile of the sequence that holds `at`, and the two indexes wrap
        // round to the other two tiles. In 3, 4, 5, giving up 4 leaves 5 and 3, which wait for 4;
        // giving up 3 leaves 4 and 5, which wait for 3 and 6.
        const int* run = &group.sequences[at - at % 3];
        add(group.sequences[at], tilesTurnThree(run[(at + 1) % 3], run[(at + 2) % 3]));
    }
    add(eye, {{eye, false}});
}

int setsOf(const QYALLGROUP& group) {
    return sizeOf(group.triplets) + sizeOf(group.sequences) / 3;
}

// How many tiles each option of a split keeps.
int keptOf(const QYALLGROUP& group, int missingSets) {
    const bool hasEye = !group.pairs.empty();
    const int couples = sizeOf(group.partials) / 2 + sizeOf(group.pairs) - hasEye;
    // Each missing set keeps one tile, or two if a couple can start it, and the eye keeps two, or
    // one if it still has to be paired. Two sets, a pair and two partials without melds keep 6 + 2
    // + 2 + 2 = 12. A complete hand counts only one for its eye, since it must give up a tile.
    return 3 * setsOf(group) + missingSets + std::min(couples, missingSets) + (hasEye && missingSets > 0 ? 2 : 1);
}

// Adds the options of one split with one pair, or none, as its eye.
void addPlainOptions(Options& options, const QYALLGROUP& group, const Tiles& leftovers, int missingSets,
                     const Tiles& eye) {
    const Option base = Option{}.keeping(group.triplets, 3).keeping(group.sequences, 1).keeping(eye, 2);
    if (missingSets == 0 && !eye.empty()) return addBreakUps(options, group, base.kept, eye.front());

    // Pairs other than the eye can grow into triplets, so they are doubled into the same flat
    // layout as the partials.
    const Tiles couples = joined(group.partials, getSubVector(group.pairs, eye), 2);
    const int coupleCount = sizeOf(couples) / 2;
    // With enough couples, each choice of them covers the missing sets. If there is no eye, one of
    // the tiles left over, including those of unused couples, has to be paired.
    if (coupleCount >= missingSets) {
        for (const Tiles& chosen : getTwoComb(couples, missingSets)) {
            const Option option = base.completing(chosen);
            eye.empty() ? addPairings(options, option, joined(leftovers, getSubVector(couples, chosen)), 1)
                        : options.push_back(option);
        }
        return;
    }
    const Option withCouples = base.completing(couples);
    // Every couple is used and singles start the other sets. Three missing sets with an eye and
    // one couple need 3 + 0 - 1 = 2 singles; without an eye one more is kept to become it.
    for (const Tiles& chosen : getNumberComb(leftovers, missingSets + eye.empty() - coupleCount)) {
        Tiles neighbours;
        for (const int tile : chosen) neighbours = joined(std::move(neighbours), tilesTurnTwo(tile));
        options.push_back(withCouples.keeping(chosen, 1).needing(neighbours));
    }
}

// Only the splits that keep the most tiles count.
Options plainOptions(const Tiles& tiles, int melds) {
    const std::vector<QYALLGROUP> splits = getAllComb(tiles);
    const auto missingSets = [=](const QYALLGROUP& group) { return std::max(0, 4 - melds - setsOf(group)); };
    int mostKept = 0;
    for (const QYALLGROUP& group : splits) mostKept = std::max(mostKept, keptOf(group, missingSets(group)));

    Options options;
    for (const QYALLGROUP& group : splits) {
        if (keptOf(group, missingSets(group)) != mostKept) continue;
        const Tiles leftovers = getSubVector(tiles, groupToVec(group));
        // Each pair is tried as the eye in turn. Without pairs, choosing 0 gives a single empty
        // eye, so the split is still explored.
        for (const Tiles& eye : getNumberComb(group.pairs, group.pairs.empty() ? 0 : 1))
            addPlainOptions(options, group, leftovers, missingSets(group), eye);
    }
    return options;
}

// Fills `places` with pairs, and with singles where the pairs run out. With `growPairs` they wait for a third copy.
void addPairsThenSingles(Options& options, const Option& base, const Tiles& pairs, const Tiles& singles, int places,
                         bool growPairs) {
    const int pairPlaces = std::min(places, sizeOf(pairs));
    for (const Tiles& chosen : getNumberComb(pairs, pairPlaces)) {
        addPairings(options, base.keeping(chosen, 2).needing(growPairs ? chosen : Tiles{}, true), singles,
                    places - pairPlaces);
    }
}

Options allPongsOptions(const Tiles& tiles, int melds) {
    const Tiles triplets = joined(tilesHeld(tiles, 3), tilesHeld(tiles, 4));
    const Tiles pairs = tilesHeld(tiles, 2);
    const Tiles singles = tilesHeld(tiles, 1);
    const Option base = Option{}.keeping(triplets, 3);
    // Four sets and an eye make five places. One meld and one triplet leave three. A four of a
    // kind fills one place like a triplet, and its last copy is free to go.
    const int places = 5 - melds - sizeOf(triplets);

    Options options;
    for (const int eye : pairs)
        addPairsThenSingles(options, base.keeping({eye}, 2), getSubVector(pairs, {eye}), singles, places - 1, true);
    // Here no pair is set aside as the eye: all of them grow and singles fill the rest. With as
    // many pairs as places no single would be left to become the eye.
    if (sizeOf(pairs) < places) addPairsThenSingles(options, base, pairs, singles, places, true);
    return options;
}

Options sevenPairsOptions(const Tiles& tiles) {
    const Tiles threes = tilesHeld(tiles, 3);
    const Option base = Option{}.keeping(tilesHeld(tiles, 4), 4).keeping(threes, 2).keeping(tilesHeld(tiles, 2), 2);
    // A four of a kind counts as two pairs and a triplet as one, whose third copy may be paired
    // again like a single. Five pairs and four singles leave two places, so six options. A
    // complete hand gives no options.
    const int places = 7 - sizeOf(base.kept) / 2;

    Options options;
    if (places > 0) addPairings(options, base, joined(tilesHeld(tiles, 1), threes), places);
    return options;
}

Options dragonOptions(const Tiles& tiles) {
    const Tiles fours = tilesHeld(tiles, 4);
    const Tiles pairs = tilesHeld(tiles, 2);
    Tiles singles = tilesHeld(tiles, 1);
    Option base = Option{}.keeping(fours, 4);
    bool hasDragon = !fours.empty();
    // Without a four of a kind there are six places, the dragon and five pairs. One four leaves 6
    // - 2 + 1 = 5 pairs and two leave 3, as each further four stands for two pairs.
    int places = 6 - 2 * sizeOf(fours) + hasDragon;
    for (const int tile : tilesHeld(tiles, 3)) {
        if (places <= 0) break;
        // Without a four, the first triplet becomes the dragon and waits for its last copy. Later
        // triplets give a pair, and their third copy joins the singles.
        base = hasDragon ? base.keeping({tile}, 2) : base.keeping({tile}, 3).needing({tile});
        if (hasDragon) singles.push_back(tile);
        hasDragon = true;
        --places;
    }

    Options options;
    if (hasDragon || pairs.empty()) {
        addPairsThenSingles(options, base, pairs, singles, places, false);
        return options;
    }
    // With neither a four nor a triplet, each pair is tried as the future dragon and takes one of
    // the places.
    for (const int dragon : pairs) {
        addPairsThenSingles(options, base.keeping({dragon}, 2).needing({dragon}), getSubVector(pairs, {dragon}),
                            singles, places - 1, false);
    }
    return options;
}

Options optionsFor(TILE_TYPE shape, const Tiles& tiles, int melds) {
    if (shape == TILE_TYPE::Plain) return plainOptions(tiles, melds);
    if (shape == TILE_TYPE::AllPongs) return allPongsOptions(tiles, melds);
    // The two remaining shapes need the whole hand concealed, so a meld rules them out.
    if (melds > 0) return {};
    return shape == TILE_TYPE::SevenPairs ? sevenPairsOptions(tiles) : dragonOptions(tiles);
}

void makeClaimable(NeedMap& map) {
    for (auto& [discard, needs] : map) {
        for (QYNEEDTILE& need : needs) need.claimable = true;
    }
}

// The shape is built from `subset`; the discards come from the whole hand.
NeedMap needsOfShape(TILE_TYPE shape, const Tiles& hand, const Melds& melds, const Tiles& subset) {
    NeedMap map;
    for (const Option& option : optionsFor(shape, subset, melds.count())) {
        // When `subset` is a single suit, the tiles of the other suits are never kept and so all
        // become discards.
        for (const int discard : option.onlyDiscard ? Tiles{*option.onlyDiscard} : getSubVector(hand, option.kept)) {
            Needs& needs = map[discard];
            for (const QYNEEDTILE& need : option.needs) {
                if (!game::contains(needs, need)) needs.push_back(need);
            }
        }
    }
    // A tile can be listed both as claimable and as not claimable. Merging leaves one entry, or
    // getSuccessProb would add its chance twice.
    for (auto& [discard, needs] : map) needs = eraseRepet(needs);

    // A plain hand wins on a discard only with a kong.
    const bool winsOnDiscards = shape == TILE_TYPE::Plain
                                    ? !melds.kongs.empty() && tingNum(shape, hand, melds).number == 0
                                    : tingNum(shape, hand, melds).number < 1;
    if (winsOnDiscards) makeClaimable(map);
    return map;
}

NeedMap needsOfOneSuit(TILE_TYPE target, const Tiles& hand, const Melds& melds) {
    if (!allowsOneSuit(target, melds)) return {};
    int bestSuit = 0;
    Ting best;
    for (int suit = 0; suit < game::kSuits; ++suit) {
        const Ting ting = tingNum(shapeOf(target), getTilesBySuit(hand, suit), melds.ofSuit(suit));
        // The suit with the lowest number wins, and the lower suit keeps a tie.
        if (ting.number >= best.number) continue;
        best = ting;
        bestSuit = suit;
    }
    if (best.left > 0) return {};

    NeedMap map = needsOfShape(shapeOf(target), hand, melds.ofSuit(bestSuit), getTilesBySuit(hand, bestSuit));
    const auto isOfSuit = [=](const auto& entry) { return game::suitOf(entry.first) == bestSuit; };
    // Tiles of other suits go first: if the map offers one, the discards from the chosen suit are
    // dropped. If it offers only the chosen suit, they stay, so the map is not emptied.
    if (!std::ranges::all_of(map, isOfSuit)) std::erase_if(map, isOfSuit);
    if (tingNum(target, hand, melds).number < 1) makeClaimable(map);
    return map;
}

}  // namespace

Needs tilesTurnThree(int a, int b) {
    if (a == b) return {{a, true}};
    if (!canBeSequence(a, b)) return {};
    const auto [low, high] = std::minmax(a, b);
    // Faces 3 and 5 wait for 4 alone. Neighbours wait at both ends unless the suit stops there: 3
    // and 4 wait for 2 and 5, but 0 and 1 only for 2.
    if (high - low == 2) return {{low + 1, false}};
    Needs needs;
    if (game::faceOf(low) > 0) needs.push_back({low - 1, false});
    if (game::faceOf(high) < game::kFaces - 1) needs.push_back({high + 1, false});
    return needs;
}

Tiles tilesTurnTwo(int tile) {
    Tiles tiles;
    const int face = game::faceOf(tile);
    // The tile itself is included, as a second copy makes a pair. Face 4 gives 2 to 6 and face 0
    // gives 0 to 2, so the result stays inside the suit.
    for (int near = std::max(0, face - 2); near <= std::min(game::kFaces - 1, face + 2); ++near)
        tiles.push_back(tile - face + near);
    return tiles;
}

NeedMap getAllDiscard(TILE_TYPE target, const Tiles& hand, const Melds& melds) {
    return target == shapeOf(target) ? needsOfShape(target, hand, melds, hand) : needsOfOneSuit(target, hand, melds);
}

}  // namespace robot
