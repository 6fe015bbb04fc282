/*
 * Tests whether tiles split into sets and a pair, and answers smaller questions about runs and
 * pairs. isTing2, testPHu and isTing3 all go through completes, which turns the counts into an
 * ascending list and lets formsSets search it recursively. No state is kept between calls.
 */
#include "Game/Variants/Rules/RobotShapes.h"

#include "Engine/Core/Log.h"

namespace robot {

namespace {

// The tiles are ascending.
bool formsSets(const Tiles& tiles, bool lacksPair) {
    if (tiles.empty()) return !lacksPair;
    const auto goesOnWithout = [&](const Tiles& group, bool stillLacksPair) {
        const Tiles rest = getSubVector(tiles, group);
        // The sizes match only if every tile of the group was there to remove.
        return rest.size() + group.size() == tiles.size() && formsSets(rest, stillLacksPair);
    };
    const int low = tiles.front();
    // The lowest tile must belong to some group, so trying its triplet, run and pair covers every
    // split. In 2, 2, 2, 3, 4 the triplet leaves 3, 4 and fails; the run 2, 3, 4 leaves the pair
    // 2, 2 and succeeds.
    return goesOnWithout({low, low, low}, lacksPair) || goesOnWithout({low, low + 1, low + 2}, lacksPair) ||
           (lacksPair && goesOnWithout({low, low}, false));
}

bool completes(const Counts& counts, Tiles& waits, bool spare) {
    const Tiles tiles = mapToVector(counts);
    if (!spare) return formsSets(tiles, true);
    // `waits` may already hold tiles from the caller, so only growth counts as success.
    const std::size_t known = waits.size();
    for (const int tile : game::kNumberTiles) {
        if (formsSets(game::sorted(game::withTile(tiles, tile)), true)) waits.push_back(tile);
    }
    return waits.size() > known;
}

void logCounts(std::string_view method, const Counts& counts) {
    if (engine::Log::isSilent()) return;
    std::string line;
    for (const auto& [tile, copies] : counts) line += engine::format("%d:%d  ", tile, copies);
    engine::log("AIUtils::%s >>> %s", method, line);
    engine::log("AIUtils::%s >>> ......", method);
}

}  // namespace

Tiles mapToVector(const Counts& counts) {
    Tiles tiles;
    for (const auto& [tile, copies] : counts) tiles.insert(tiles.end(), copies, tile);
    return tiles;
}

bool isAllThree(const Tiles& tiles) {
    // Without this check the last step of three would run past the end.
    if (tiles.size() % 3 != 0) return false;
    for (auto set = tiles.begin(); set != tiles.end(); set += 3) {
        if (std::count(set, set + 3, set[0]) != 3 && !isSequence(set[0], set[1], set[2])) return false;
    }
    return true;
}

bool isInSequence(const Tiles& tiles, int tile) {
    Tiles kinds;
    for (const auto& [kind, copies] : tileIdMapNum(tiles)) kinds.push_back(kind);
    if (kinds.size() < 3) return false;
    if (!game::contains(kinds, tile)) return isSequence(tile, kinds[1], kinds[2]);
    for (auto run = kinds.begin(); run + 2 != kinds.end(); ++run) {
        if (run[0] <= tile && tile <= run[2] && isSequence(run[0], run[1], run[2])) return true;
    }
    return false;
}

std::vector<QYSEQUENCE> SequenceCard(const Tiles& tiles) {
    std::vector<QYSEQUENCE> stretches;
    for (const auto& [tile, copies] : tileIdMapNum(tiles)) {
        if (stretches.empty() || stretches.back().tiles.back() + 1 != tile) stretches.emplace_back();
        QYSEQUENCE& stretch = stretches.back();
        // The offset is where the first copy will lie, so it must be taken before the insert. In
        // 3, 4, 4, 5 the pair of 4 gets offset 1, and the length is 3 because it counts kinds.
        if (copies == 2) stretch.pairOffsets[tile] = static_cast<int>(stretch.tiles.size());
        stretch.tiles.insert(stretch.tiles.end(), copies, tile);
        ++stretch.length;
    }
    std::erase_if(stretches, [](const QYSEQUENCE& stretch) { return stretch.length < 3; });
    return stretches;
}

int countTing7Pairs(const Tiles& hand) {
    int lacking = 6;
    // Four equal tiles count as two pairs, three as one. Six pairs give 0 and seven give -1.
    for (const auto& [tile, copies] : tileIdMapNum(hand)) lacking -= copies / 2;
    return lacking;
}

bool isTing2(const Counts& counts, bool spare) {
    Tiles waits;
    return completes(counts, waits, spare);
}

bool testPHu(const Counts& counts) {
    logCounts("testPHu", counts);
    return isTing2(counts, false);
}

bool isTing3(const Counts& counts, Tiles& waits, bool spare) {
    logCounts("isTing3", counts);
    return completes(counts, waits, spare);
}

}  // namespace robot
