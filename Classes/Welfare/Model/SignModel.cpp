/*
 * Derives the day, the missed days and the signed state from the sign-in data that the server
 * sent.
 */
#include "Welfare/Model/SignModel.h"

#include "App/Util/Lists.h"
#include "App/Util/TimeUtil.h"

#include <algorithm>

int SignModel::getToday() const {
    return util::TimeUtil::GetDatetimeFromFormatString(m_state.data.date).tm_mday;
}

// On the 10th with 7 days signed this gives 3. The lower bound of 0 covers an unknown date, whose
// day is 0.
int SignModel::getDropSignNum() const {
    return std::max(0, getToday() - static_cast<int>(m_state.data.signdetail.size()));
}

void SignModel::setSignDataInfo(QYSIGNDATAINFO data) {
    // The data must be stored first, because getDropSignNum and getToday read it from m_state.
    m_state.data = std::move(data);
    m_state.data.missedDays = getDropSignNum();
    const std::vector<int>& signedDays = m_state.data.signdetail;
    m_state.signedToday = std::ranges::find(signedDays, getToday()) != signedDays.end();
}

QYSIGNDATAINFO SignModel::getSignDataInfo() const {
    QYSIGNDATAINFO data = m_state.data;
    // signedToday overrides the record's own field, so a later setSigned shows up here too.
    data.isSigned = m_state.signedToday;
    return data;
}

std::optional<QYSIGNAWARDINFO> SignModel::getSignAwardInfoByStep(int step) const {
    const QYSIGNAWARDINFO* award = util::findBy(m_state.data.moneylist, &QYSIGNAWARDINFO::step, step);
    return award ? std::optional{*award} : std::nullopt;
}
