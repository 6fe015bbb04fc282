#include "ChangSha/Rules/Holding.h"

int Holding::searchPairNumber() const {
    const auto hand = m_extraTile == kNoTile ? m_hand : game::withTile(m_hand, m_extraTile);
    CSMJCardUtil::Groups chosen;
    int number = TileCounts::kNoPair;
    CSMJCardUtil::CheckPlainWinUtil(m_chows, chosen, CSMJCardUtil::MakeGroups(hand, m_pongs, m_kongs), 0, number);
    return number;
}
