#pragma once

#include <algorithm>

#include "ChangSha/Rules/CSMJCardUtil.h"
#include "ChangSha/Rules/TileCounts.h"

// A seat's hand and melds, with the facts that the win and ready tests share. It only borrows the lists.
class Holding {
public:
    static constexpr int kWinningMelds = 4;
    static constexpr int kWinningSize = 3 * kWinningMelds + 2;

    Holding(const CSMJCardUtil::Tiles& hand, const CSMJCardUtil::Tiles& pongs, const CSMJCardUtil::Kongs& kongs,
            const CSMJCardUtil::Chows& chows)
        : m_hand(hand), m_pongs(pongs), m_kongs(kongs), m_chows(chows), m_counts(hand), m_full(hasWinningSize()) {}

    static constexpr bool isTwoFiveEight(int number) { return number == 2 || number == 5 || number == 8; }

    // The same holding with one more tile in the hand; it can be given only one.
    Holding with(int tile) const {
        Holding longer = *this;
        longer.m_extraTile = tile;
        longer.m_counts.add(tile);
        longer.m_full = longer.hasWinningSize();
        return longer;
    }

    const TileCounts& counts() const { return m_counts; }
    int pongsAndKongs() const { return static_cast<int>(m_pongs.size() + m_kongs.size()); }
    int melds() const { return pongsAndKongs() + static_cast<int>(m_chows.size()); }
    int handSize() const { return static_cast<int>(m_hand.size()) + (m_extraTile != kNoTile); }
    // Whether it has as many tiles as a winning hand, a kong counting three.
    bool isFull() const { return m_full; }

    bool hasConcealedKong() const { return std::ranges::any_of(m_kongs, isConcealedKong); }
    bool isConcealed() const {
        return m_pongs.empty() && m_chows.empty() && std::ranges::all_of(m_kongs, isConcealedKong);
    }

    bool isAllTwoFiveEight() const {
        return m_counts.hasOnlyTwoFiveEight() && m_chows.empty() &&
               allMeldTiles([](int tile) { return isTwoFiveEight(game::faceOf(tile) + 1); });
    }

    bool isOneSuit() const {
        if (m_counts.suitsHeld() != 1) return false;
        const int suit = game::suitOf(m_hand.empty() ? m_extraTile : m_hand.front());
        return allMeldTiles([suit](int tile) { return game::suitOf(tile) == suit; });
    }

    // The number of the pair when the holding is four melds and a pair; else TileCounts::kNoPair. Most hands fail on
    // the suits' counts, before their melds are looked for.
    int pairNumber() const {
        if (!isFull()) return searchPairNumber();
        const int pairSuit = m_counts.suitOfPair();
        return pairSuit == TileCounts::kNoPair ? TileCounts::kNoPair : countedPairNumber(pairSuit);
    }

private:
    bool hasWinningSize() const { return handSize() + 3 * melds() == kWinningSize; }
    static bool isConcealedKong(const QYCSTILEPATTERNITEM& kong) { return kong.kongType == CS_KONG_TYPE::Concealed; }

    template <class Test>
    bool allMeldTiles(Test test) const {
        return std::ranges::all_of(m_pongs, test) && std::ranges::all_of(m_kongs, test, &QYCSTILEPATTERNITEM::tile) &&
               std::ranges::all_of(m_chows, [&](const auto& chow) { return std::ranges::all_of(chow, test); });
    }

    // With a tile too many, four equal tiles in the hand can stand as a meld: that hand is ready once it has konged.
    int searchPairNumber() const;
    int countedPairNumber(int pairSuit) const;

    const CSMJCardUtil::Tiles& m_hand;
    const CSMJCardUtil::Tiles& m_pongs;
    const CSMJCardUtil::Kongs& m_kongs;
    const CSMJCardUtil::Chows& m_chows;
    TileCounts m_counts;
    int m_extraTile = kNoTile;
    bool m_full;  // Counted once, as every win test asks it.
};
