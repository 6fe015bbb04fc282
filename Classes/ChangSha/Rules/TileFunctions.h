#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

// A tile id is suit * 16 + face, faces 0 to 8 being the numbers 1 to 9. The id after a nine is never a tile, so
// consecutive ids never cross a suit.
namespace game {

inline constexpr int kSuits = 3;
inline constexpr int kFaces = 9;
inline constexpr int kCopies = 4;

constexpr int tileOf(int suit, int face) {
    return suit * 16 + face;
}
constexpr int suitOf(int tile) {
    return tile >> 4;
}
constexpr int faceOf(int tile) {
    return tile & 15;
}
constexpr bool isNumberTile(int tile) {
    return (tile & 0xFF) < tileOf(kSuits, 0);
}
constexpr bool compareASC(int a, int b) {
    return a < b;
}

// The 27 numbered tiles, ascending.
inline constexpr auto kNumberTiles = [] {
    std::array<int, kSuits * kFaces> tiles{};
    for (int i = 0; i < kSuits * kFaces; ++i) tiles[i] = tileOf(i / kFaces, i % kFaces);
    return tiles;
}();

template <class T>
bool contains(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

// Removes the first occurrence of the value and tells whether there was one.
template <class T>
bool removeFirst(std::vector<T>& list, const T& value) {
    const auto found = std::ranges::find(list, value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

inline int countOf(const std::vector<int>& tiles, int tile) {
    return static_cast<int>(std::ranges::count(tiles, tile));
}

std::vector<int> withTile(const std::vector<int>& tiles, int tile);
std::vector<int> sorted(std::vector<int> tiles);

// The run that starts at `lowest`, the claimed tile first. Ascending without a claimed tile (-1), empty when the
// claimed tile is not in the run.
std::vector<int> getChowTileIds(int lowest, int claimed);
// The two tiles of that run that come out of the hand.
std::vector<int> getBrightChowTileIds(int lowest, int claimed);

// Whether every tile of `a` occurs as often in `b`. Tiles that only `b` holds are not looked at.
bool isCompareVectorEqual(const std::vector<int>& a, const std::vector<int>& b);
bool isSameSuit(const std::vector<int>& tiles);

// Names for the log: "20([五][条])" and "共2: 0([一][万]) 20([五][条])".
std::string getTileNameById(int tile);
std::string getTileNamesByIds(const std::vector<int>& tiles);

}  // namespace game
