#include "ChangSha/Rules/Holding.h"

int Holding::searchPairNumber() const {
    const auto hand = m_extraTile == kNoTile ? m_hand : game::withTile(m_hand, m_extraTile);
    CSMJCardUtil::Groups chosen;
    int number = TileCounts::kNoPair;
    CSMJCardUtil::CheckPlainWinUtil(m_chows, chosen, CSMJCardUtil::MakeGroups(hand, m_pongs, m_kongs), 0, number);
    return number;
}

int Holding::countedPairNumber(int pairSuit) const {
    const int number = m_counts.pairNumberIn(pairSuit);
    // An id that is no tile completes nothing, nor does a fifth copy, which the ready tests try out.
    const bool counted = number != TileCounts::kNoPair && m_counts.size() == handSize() && !m_counts.hasFifthCopy();
    return counted ? number : TileCounts::kNoPair;
}
