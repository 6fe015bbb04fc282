/*
 * Builds, compares and names plain lists of tile ids. The functions take their lists by const
 * reference or as a copy and return new ones, so a caller's hand is never changed by them. The
 * name functions split an id into face and suit and look each up in the config tables.
 */
#include "ChangSha/Rules/TileFunctions.h"

#include "App/Config/Terms.h"

namespace game {
namespace {

// The log names the faces after the nine for the winds and the dragons.
std::string faceName(std::size_t face) {
    if (face < config::NUMBER_NAME.size()) return std::string(config::NUMBER_NAME[face]);
    face -= config::NUMBER_NAME.size();
    if (face < config::WIND_NAME.size()) return std::string(config::WIND_NAME[face]);
    return std::string(config::DRAGON_NAME[face - config::WIND_NAME.size()]);
}

std::string suitName(std::size_t suit) {
    return std::string(suit < config::SUIT_NAME.size() ? config::SUIT_NAME[suit] : "");
}

}  // namespace

std::vector<int> withTile(const std::vector<int>& tiles, int tile) {
    std::vector<int> longer;
    // Room for the extra tile is reserved first, so that neither the copy nor the added tile needs
    // a second allocation.
    longer.reserve(tiles.size() + 1);
    longer.assign(tiles.begin(), tiles.end());
    longer.push_back(tile);
    return longer;
}

std::vector<int> sorted(std::vector<int> tiles) {
    std::ranges::sort(tiles, compareASC);
    return tiles;
}

// With lowest 3 and claimed 4, the bright tiles are 3 and 5 and the result is 4, 3, 5. An empty
// list from there stays empty, so the claimed tile never stands alone.
std::vector<int> getChowTileIds(int lowest, int claimed) {
    if (claimed == -1) return {lowest, lowest + 1, lowest + 2};
    auto tiles = getBrightChowTileIds(lowest, claimed);
    if (!tiles.empty()) tiles.insert(tiles.begin(), claimed);
    return tiles;
}

std::vector<int> getBrightChowTileIds(int lowest, int claimed) {
    std::vector<int> tiles{lowest, lowest + 1, lowest + 2};
    if (!removeFirst(tiles, claimed)) return {};
    return tiles;
}

// Not symmetric: {1, 1} matches {1, 1, 2}, but not the other way round. An empty `a` matches any
// list.
bool isCompareVectorEqual(const std::vector<int>& a, const std::vector<int>& b) {
    return std::ranges::all_of(a, [&](int tile) { return countOf(a, tile) == countOf(b, tile); });
}

// An empty list has no suit and gives false; the test also has to come before `front()` is read.
bool isSameSuit(const std::vector<int>& tiles) {
    return !tiles.empty() &&
           std::ranges::all_of(tiles, [&](int tile) { return suitOf(tile) == suitOf(tiles.front()); });
}

std::string getTileNameById(int tile) {
    return std::to_string(tile) + "([" + faceName(faceOf(tile)) + "][" + suitName(suitOf(tile) & 15) + "])";
}

std::string getTileNamesByIds(const std::vector<int>& tiles) {
    std::string text = "共" + std::to_string(tiles.size()) + ":";
    for (int tile : tiles) text += " " + getTileNameById(tile);
    return text;
}

}  // namespace game
