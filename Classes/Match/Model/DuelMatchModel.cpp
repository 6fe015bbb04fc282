/*
 * Answers whether the duel can be entered now, from the configured time and the player's money,
 * and keeps the flags and red bag ids until a reset.
 */
#include "Match/Model/DuelMatchModel.h"

#include "App/Framework/AppModel.h"
#include "App/Model/UserModel.h"
#include "App/Util/TimeUtil.h"

#include <algorithm>

void DuelMatchModel::reset() {
    m_config = {};
    m_haveDuelMatchRed = false;
    m_duelMatchMyWin = false;
    m_optionJoinDuelMatch = false;
    m_redBagIds.clear();
}

bool DuelMatchModel::checkInTime() const {
    return util::TimeUtil::checkInTime(m_config.time);
}

bool DuelMatchModel::hasEntryMoney() const {
    return model<UserModel>().getMyDisplayedInfo().money >= static_cast<Money>(m_config.room.money_min);
}

void DuelMatchModel::checkHaveRed() {
    // Only ever sets the flag: outside the duel's time a point that is already lit stays lit.
    if (checkInTime()) m_haveDuelMatchRed = true;
}

void DuelMatchModel::removeRedBagId(std::uint64_t id) {
    const auto found = std::ranges::find(m_redBagIds, id);
    if (found != m_redBagIds.end()) m_redBagIds.erase(found);
}
