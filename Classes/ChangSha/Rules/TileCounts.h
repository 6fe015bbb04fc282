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

// What a tile id adds as `TileCounts` counts a hand: the digit of its face in a number of 27 hexadecimal digits that
// holds the three suits one after the other, kept in a low and a high word. The table has a row for each of the 64
// ids that the lowest six bits tell apart; those that are no tile add to a count of their own, above the suits.
struct CountingDigits {
    static constexpr int kRows = 64;
    static constexpr int kOtherIdsBit = 112;
    std::array<std::uint64_t, kRows> low{}, high{};
};

constexpr auto kCountingDigits = [] {
    CountingDigits digits;
    for (int tile = 0; tile < CountingDigits::kRows; ++tile) {
        const bool isTile = suitOf(tile) < kSuits && faceOf(tile) < kFaces;
        const int bit = isTile ? 4 * (kFaces * suitOf(tile) + faceOf(tile)) : CountingDigits::kOtherIdsBit;
        if (bit < 64) {
            digits.low[tile] = std::uint64_t{1} << bit;
        } else {
            digits.high[tile] = std::uint64_t{1} << (bit - 64);
        }
    }
    return digits;
}();

}  // namespace game

// The copies of each numbered tile in a hand of up to 15 tiles. A suit is one word with a hexadecimal digit for each
// face, the one in the lowest digit: 1-2-2-3-9 is 0x100000121. That makes most questions a few bit operations.
class TileCounts {
public:
    static constexpr int kNoPair = -1;

    explicit TileCounts(const std::vector<int>& tiles) {
        // Each tile adds its digit to two words that stay in registers, where adding to the word of the tile's suit
        // would make each tile wait on the one before, through memory; two tiles a round halve the loop's own work.
        // No digit overflows into the next while at most 15 tiles are counted. Longer lists, and lists with an id
        // that is no tile (one beyond the table shows in `ids`), are counted tile by tile instead.
        std::uint64_t low = 0, high = 0;
        unsigned ids = 0;
#pragma GCC unroll 2
        for (int tile : tiles) {
            const unsigned row = tile & (game::CountingDigits::kRows - 1);
            low += game::kCountingDigits.low[row];
            high += game::kCountingDigits.high[row];
            ids |= tile;
        }
        const bool allTiles =
            ids < game::CountingDigits::kRows && high >> (game::CountingDigits::kOtherIdsBit - 64) == 0;
        if (!allTiles || tiles.size() > kLongestHand) {
            for (int tile : tiles) add(tile);
            return;
        }
        // Digits 0 to 8 are the characters, 9 to 17 the bamboos and 18 to 26 the dots.
        m_suits = {low & kSuitDigits, (low >> kSuitBits | high << (64 - kSuitBits)) & kSuitDigits,
                   high >> (2 * kSuitBits - 64) & kSuitDigits};
    }

    void add(int tile) {
        const unsigned suit = game::suitOf(tile);
        if (suit < m_suits.size()) m_suits[suit] += oneOf(game::faceOf(tile));
    }

    // The tiles counted: an id that is no tile is left out.
    int size() const {
        return sizeOf(m_suits[0] + m_suits[1] + m_suits[2]);
    }
    // Whether some tile is held more than four times, as the ready tests try out.
    bool hasFifthCopy() const {
        return (overFour(m_suits[0]) | overFour(m_suits[1]) | overFour(m_suits[2])) != 0;
    }

    int suitsHeld() const {
        return (m_suits[0] != 0) + (m_suits[1] != 0) + (m_suits[2] != 0);
    }
    bool hasTwoFiveEight() const {
        return (allSuits() & kTwoFiveEight) != 0;
    }
    bool hasOnlyTwoFiveEight() const {
        return (allSuits() & ~kTwoFiveEight) == 0;
    }
    bool hasOnlyEvenCounts() const {
        return (allSuits() & kOneOfEach) == 0;
    }

    // Whether some tile is held just once, as `shape` counts singles.
    bool hasSingle() const {
        const auto singles = [](Suit suit) { return suit & ~(suit >> 1) & ~(suit >> 2) & kOneOfEach; };
        return (singles(m_suits[0]) | singles(m_suits[1]) | singles(m_suits[2])) != 0;
    }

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

    // The one suit that can hold the pair if the tiles are runs and triplets and exactly one pair; else kNoPair. It
    // has two tiles over a multiple of three, each other suit none, and most hands that do not win have no such suit.
    // The remainders are read as one number in base three, so that a single test tells which case it is.
    int suitOfPair() const {
        const int spare = remainderOf(m_suits[0]) + 3 * remainderOf(m_suits[1]) + 9 * remainderOf(m_suits[2]);
        return spare == 2 ? 0 : spare == 2 * 3 ? 1 : spare == 2 * 9 ? 2 : kNoPair;
    }
    // When the tiles are runs and triplets and exactly one pair, which is in the given suit, the number (1 to 9) of
    // that pair; else kNoPair. If several pairs would do, their numbers differ by multiples of three, so all or none of
    // them are 2, 5 or 8.
    int pairNumberIn(int pairSuit) const {
        if (!isMelds(m_suits[(pairSuit + 1) % 3]) || !isMelds(m_suits[(pairSuit + 2) % 3])) return kNoPair;
        return pairNumberOf(m_suits[pairSuit]);
    }

private:
    using Suit = std::uint64_t;

    static constexpr std::size_t kLongestHand = 15;
    static constexpr int kSuitBits = 4 * game::kFaces;
    static constexpr Suit kSuitDigits = (Suit{1} << kSuitBits) - 1;

    static constexpr Suit kOneOfEach = 0x111111111;
    static constexpr Suit kTwoFiveEight = 0x0F00F00F0;
    static constexpr Suit kOneFourSeven = 0x00F00F00F;

    static constexpr Suit oneOf(int face) {
        return Suit{1} << (4 * face);
    }
    static constexpr int copiesOf(Suit suit, int face) {
        return (suit >> (4 * face)) & 15;
    }
    // A digit over four has its eights bit, or its fours bit with another.
    static constexpr Suit overFour(Suit suit) {
        return ((suit >> 3) | ((suit >> 2) & ((suit >> 1) | suit))) & kOneOfEach;
    }
    // The multiplication adds up all nine digits in the ninth.
    static constexpr int sizeOf(Suit suit) {
        return copiesOf(suit * kOneOfEach, game::kFaces - 1);
    }

    // A suit's count modulo three.
    static int remainderOf(Suit suit) {
        static constexpr std::array<std::uint8_t, 16> kRemainders{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0};
        return kRemainders[sizeOf(suit)];
    }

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
    static int pairNumberOf(Suit suit) {
        const int faceSum = sizeOf(suit & (kOneFourSeven << 4)) + 2 * sizeOf(suit & (kOneFourSeven << 8));
        for (int face = 2 * faceSum % 3; face < game::kFaces; face += 3) {
            if (copiesOf(suit, face) >= 2 && isMelds(suit - 2 * oneOf(face))) return face + 1;
        }
        return kNoPair;
    }

    Suit allSuits() const {
        return m_suits[0] | m_suits[1] | m_suits[2];
    }

    std::array<Suit, game::kSuits> m_suits{};
};
