#pragma once

#include "App/Framework/Model.h"
#include "Shared/Records/PrivyRecords.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The player's past private-room series, served in the order of the record dialogs: the own column first.
class PrivyRecordModel : public Model {
public:
    static constexpr auto NAME = "RoomRecordModel";

    PrivyRecordModel() : Model(NAME) {}

    void updateRecordList(const std::vector<QYRECORDABSTRACT>& records);
    std::vector<QYRECORDABSTRACT> getRecordList() const;
    QYRECORDABSTRACT getRecordById(const std::string& id) const;
    QYRECORDABSTRACT getRecordsSelfFirst(QYRECORDABSTRACT record) const;

    // The series chosen in the list, which everything below is about.
    void setCurRecordId(std::string id) { m_curRecordId = std::move(id); }
    const std::string& getCurRoomId() const { return m_curRecordId; }

    std::vector<std::string> getNameList() const;
    // In the server's order, which is that of a hand's scores.
    std::vector<UserId> getUserIdList() const;

    void updateRecordDetailList(std::vector<QYRECORDDETAIL> details) { m_details = std::move(details); }
    const std::vector<QYRECORDDETAIL>& getRecordDetailList() const { return m_details; }
    // One score for each name of `getNameList`; a score that the hand lacks is 0.
    std::vector<std::int64_t> getDetailScoreList(const QYRECORDDETAIL& detail) const;

private:
    QYRECORDABSTRACT getCurRecord() const;

    std::map<std::string, QYRECORDABSTRACT> m_records;
    std::vector<std::string> m_recordIds;
    std::vector<QYRECORDDETAIL> m_details;
    std::string m_curRecordId;
};
