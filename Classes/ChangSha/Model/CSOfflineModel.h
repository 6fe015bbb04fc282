#pragma once

#include "Game/Model/OfflineRecordModel.h"

// The record of the offline Changsha games. Its experience follows the scores, so it may be negative.
class CSOfflineModel : public OfflineRecordModel {
public:
    static constexpr auto NAME = "CSOfflineModel";

    CSOfflineModel() : OfflineRecordModel(NAME, "KEY_CS_OFFLINE_RECORD") {}

    void updateRecord(const QYCSRESULTDATA& result);
};
