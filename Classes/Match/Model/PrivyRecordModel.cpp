/*
 * Keeps the records in a map by id and the ids in a separate list, because the map sorts by key
 * and would lose the order in which the records came. Names and hand scores both pass through
 * `getRecordsSelfFirst`, so the same index means the same player in both lists.
 */
#include "Match/Model/PrivyRecordModel.h"

#include "App/Framework/AppModel.h"
#include "App/Model/UserModel.h"

#include <algorithm>

void PrivyRecordModel::updateRecordList(const std::vector<QYRECORDABSTRACT>& records) {
    m_records.clear();
    m_recordIds.clear();
    for (const QYRECORDABSTRACT& record : records) {
        m_recordIds.push_back(record.reportid);
        m_records.try_emplace(record.reportid, record);
    }
}

std::vector<QYRECORDABSTRACT> PrivyRecordModel::getRecordList() const {
    std::vector<QYRECORDABSTRACT> records;
    for (const std::string& id : m_recordIds) records.push_back(m_records.at(id));
    return records;
}

QYRECORDABSTRACT PrivyRecordModel::getRecordById(const std::string& id) const {
    const auto found = m_records.find(id);
    return found != m_records.end() ? found->second : QYRECORDABSTRACT{};
}

QYRECORDABSTRACT PrivyRecordModel::getRecordsSelfFirst(QYRECORDABSTRACT record) const {
    const UserId me = model<UserModel>().getMyUserId();
    // The partition is stable, so the other players keep their order: ids 7, 3, 9 with the player
    // being 9 become 9, 7, 3.
    std::ranges::stable_partition(record.info, [me](const QYRECORDUSERINFO& player) { return player.userid == me; });
    return record;
}

std::vector<std::string> PrivyRecordModel::getNameList() const {
    std::vector<std::string> names;
    for (const QYRECORDUSERINFO& player : getRecordsSelfFirst(getCurRecord()).info) names.push_back(player.nick);
    return names;
}

std::vector<UserId> PrivyRecordModel::getUserIdList() const {
    std::vector<UserId> ids;
    for (const QYRECORDUSERINFO& player : getCurRecord().info) ids.push_back(player.userid);
    return ids;
}

std::vector<std::int64_t> PrivyRecordModel::getDetailScoreList(const QYRECORDDETAIL& detail) const {
    QYRECORDABSTRACT hand = getCurRecord();
    for (std::size_t i = 0; i < hand.info.size(); ++i) {
        // Scores are matched to players by position, so they must be written in before the
        // reordering below. With scores 5, -5 and the player second, the result is -5, 5.
        hand.info[i].score = i < detail.scores.size() ? detail.scores[i] : 0;
    }
    std::vector<std::int64_t> scores;
    for (const QYRECORDUSERINFO& player : getRecordsSelfFirst(std::move(hand)).info) scores.push_back(player.score);
    return scores;
}

QYRECORDABSTRACT PrivyRecordModel::getCurRecord() const {
    return m_curRecordId.empty() ? QYRECORDABSTRACT{} : getRecordById(m_curRecordId);
}
