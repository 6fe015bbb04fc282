#pragma once

#include <vector>

// The chow rule, which is the same in every play type.
class RuleChow {
public:
    // The runs that the tile makes with two hand tiles, each ascending, the lowest run first.
    static std::vector<std::vector<int>> getChowTileSets(const std::vector<int>& hand, int tile);
};
