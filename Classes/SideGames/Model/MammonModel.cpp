/*
 * Stores the grades, awards and last draw in one state record, which a reset replaces as a whole.
 * The pot is kept as a copy in each grade, so changes to it go through all of them.
 */
#include "SideGames/Model/MammonModel.h"

#include <algorithm>

void MammonModel::updateData(MammonGrades grades, MammonAwards awards) {
    m_state.grades = std::move(grades);
    m_state.awards = std::move(awards);
}

QYMAMMONCONFIG MammonModel::getConfig(MAMMON_TYPE grade) const {
    const auto found = m_state.grades.find(grade);
    return found != m_state.grades.end() ? found->second : QYMAMMONCONFIG{};
}

void MammonModel::setPot(int beans) {
    for (auto& [type, grade] : m_state.grades) grade.savemoney = std::max(beans, 0);
}

void MammonModel::recordDraw(int seqId, int cost) {
    setSeqId(seqId);
    setCost(cost);
    // A cost of 500 against a pot of 300 leaves 0.
    for (auto& [type, grade] : m_state.grades) grade.savemoney = std::max(grade.savemoney - cost, 0);
}

QYMAMMONITEMS MammonModel::getMammonedItems() const {
    // The number of the draw is the key of its award group.
    const auto found = m_state.awards.find(m_state.seqId);
    return found != m_state.awards.end() ? found->second : QYMAMMONITEMS{};
}
