#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "ChangSha/Rules/TileFunctions.h"

// How many different tiles a hand holds exactly once, twice, three times and four times.
struct HandShape {
    int singles = 0;
    int pairs = 0;
    int triplets = 0;
    int quads = 0;
};

namespace game {

// What one tile id adds to each suit's word of `TileCounts`: its digit in its own suit and nothing in the others.
// Every id of the three suits has a row, the ids after a nine too, so that the table counts as `add` does.
constexpr auto kSuitDigits = [] {
    std::array<std::array<std::uint64_t, kSuits>, tileOf(kSuits, 0)> digits{};
    for (int tile = 0; tile < tileOf(kSuits, 0); ++tile)
        digits[tile][suitOf(tile)] = std::uint64_t{1} << (4 * faceOf(tile));
    return digits;
}();

}  // namespace game

// The copies of each numbered tile in a hand of up to 15 tiles. A suit is one word with a hexadecimal digit for each
// face, the one in the lowest digit: 1-2-2-3-9 is 0x100000121. That makes most questions a few bit operations.
class TileCounts {
public:
    static constexpr int kNoPair = -1;

    explicit TileCounts(const std::vector<int>& tiles) {
        // The sums stay in registers: adding to the word of the tile's suit would make each tile wait on the one
        // before, through memory.
        Suit characters = 0, bamboos = 0, dots = 0;
        for (int tile : tiles) {
            if (static_cast<unsigned>(tile) >= game::kSuitDigits.size()) continue;
            const auto& digits = game::kSuitDigits[tile];
            characters += digits[0];
            bamboos += digits[1];
            dots += digits[2];
        }
        m_suits = {characters, bamboos, dots};
    }

    void add(int tile) {
        const unsigned suit = game::suitOf(tile);
        if (suit < m_suits.size()) m_suits[suit] += oneOf(game::faceOf(tile));
    }

    // The tiles counted: an id that is no tile is left out.
    int size() const { return sizeOf(m_suits[0] + m_suits[1] + m_suits[2]); }
    // Whether some tile is held more than four times, as the ready tests try out.
    bool hasFifthCopy() const { return (overFour(m_suits[0]) | overFour(m_suits[1]) | overFour(m_suits[2])) != 0; }

    int suitsHeld() const { return (m_suits[0] != 0) + (m_suits[1] != 0) + (m_suits[2] != 0); }
    bool hasTwoFiveEight() const { return (allSuits() & kTwoFiveEight) != 0; }
    bool hasOnlyTwoFiveEight() const { return (allSuits() & ~kTwoFiveEight) == 0; }
    bool hasOnlyEvenCounts() const { return (allSuits() & kOneOfEach) == 0; }

    HandShape shape() const {
        // A digit for each face, counting the suits that hold that face once, twice and so on.
        Suit singles = 0, pairs = 0, triplets = 0, quads = 0;
        for (Suit suit : m_suits) {
            const Suit ones = suit & kOneOfEach, twos = (suit >> 1) & kOneOfEach, fours = (suit >> 2) & kOneOfEach;
            singles += ones & ~twos & ~fours;
            pairs += ~ones & twos & ~fours;
            triplets += ones & twos & ~fours;
            quads += ~ones & ~twos & fours;
        }
        return {sizeOf(singles), sizeOf(pairs), sizeOf(triplets), sizeOf(quads)};
    }

    // When the tiles are runs and triplets and exactly one pair, the number (1 to 9) of that pair; else kNoPair. If
    // several pairs would do, their numbers differ by multiples of three, so all or none of them are 2, 5 or 8.
    int pairNumber() const {
        // The suit of the pair has two tiles over a multiple of three, each other suit none. The remainders are
        // read as one number in base three, so that a single test tells which case it is.
        const int spare = sizeOf(m_suits[0]) % 3 + 3 * (sizeOf(m_suits[1]) % 3) + 9 * (sizeOf(m_suits[2]) % 3);
        const int pairSuit = spare == 2 ? 0 : spare == 2 * 3 ? 1 : spare == 2 * 9 ? 2 : kNoPair;
        if (pairSuit == kNoPair) return kNoPair;
        if (!isMelds(m_suits[(pairSuit + 1) % 3]) || !isMelds(m_suits[(pairSuit + 2) % 3])) return kNoPair;
        return pairNumberIn(m_suits[pairSuit]);
    }

private:
    using Suit = std::uint64_t;

    static constexpr Suit kOneOfEach = 0x111111111;
    static constexpr Suit kTwoFiveEight = 0x0F00F00F0;
    static constexpr Suit kOneFourSeven = 0x00F00F00F;

    static constexpr Suit oneOf(int face) { return Suit{1} << (4 * face); }
    static constexpr int copiesOf(Suit suit, int face) { return (suit >> (4 * face)) & 15; }
    // A digit over four has its eights bit, or its fours bit with another.
    static constexpr Suit overFour(Suit suit) {
        return ((suit >> 3) | ((suit >> 2) & ((suit >> 1) | suit))) & kOneOfEach;
    }
    // The multiplication adds up all nine digits in the ninth.
    static constexpr int sizeOf(Suit suit) { return copiesOf(suit * kOneOfEach, game::kFaces - 1); }

    // Copies of the lowest tile that make no triplet must each start a run.
    static bool isMelds(Suit suit) {
        while (suit != 0) {
            suit >>= std::countr_zero(suit) / 4 * 4;
            const int runs = copiesOf(suit, 0) % 3;
            if (std::min(copiesOf(suit, 1), copiesOf(suit, 2)) < runs) return false;
            suit = (suit >> 4) - runs * (oneOf(0) + oneOf(1));
        }
        return true;
    }

    // The faces of a meld add up to a multiple of three, so the sum of all faces leaves only three places for the pair.
    static int pairNumberIn(Suit suit) {
        const int faceSum = sizeOf(suit & (kOneFourSeven << 4)) + 2 * sizeOf(suit & (kOneFourSeven << 8));
        for (int face = 2 * faceSum % 3; face < game::kFaces; face += 3) {
            if (copiesOf(suit, face) >= 2 && isMelds(suit - 2 * oneOf(face))) return face + 1;
        }
        return kNoPair;
    }

    Suit allSuits() const { return m_suits[0] | m_suits[1] | m_suits[2]; }

    std::array<Suit, game::kSuits> m_suits{};
};
