#pragma once

#include <cstdint>
#include <map>
#include <vector>

// Shuffles the 108 number tiles. The order follows from the second alone, and is not uniform.
class RuleShuffle {
public:
    explicit RuleShuffle(std::int64_t wallSeconds) : m_seed(static_cast<std::uint32_t>(wallSeconds)) {}

    std::vector<int> getWallTileIds() const;
    // The same wall, dealt in turn onto four piles.
    std::map<int, std::vector<int>> getTileIds() const;

private:
    std::uint32_t m_seed;
};

// The wall during a hand. The deal, the draws, kong replacements and the chick all come from its front.
class RuleGrab {
public:
    void setWallTileIds(std::vector<int> tiles) { m_wall = std::move(tiles); }
    std::vector<int> getWallTileIds() const { return m_wall; }
    void reset() { m_wall.clear(); }

    std::vector<int> getGrabTiles(bool isBanker);
    // kNoTile when the wall is empty.
    int getGrabTileId();
    int getRemainNum() const { return static_cast<int>(m_wall.size()); }
    bool isGrabOver() const { return m_wall.empty(); }

    // The tile above the turned-up one; a nine gives the one of its suit.
    static int getGrabChick(int tile);

private:
    std::vector<int> m_wall;
};
