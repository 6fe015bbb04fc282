#pragma once

#include "Game/Model/OfflineRecordModel.h"

// The record of the offline games of the RoreDi family. Its `lose` counts downward: it is minus the number of losses.
class OfflineModel : public OfflineRecordModel {
public:
    static constexpr auto NAME = "OfflineModel";

    OfflineModel() : OfflineRecordModel(NAME, "KEY_OFFLINE_RECORD") {}

    // A result without the player's item changes nothing.
    void updateRecord(const QYRESULTDATA& result);
};
