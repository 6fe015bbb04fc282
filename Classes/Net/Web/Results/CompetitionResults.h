#pragma once

#include <vector>

#include "Net/Web/WebResult.h"
#include "Shared/Records/CompetitionRecords.h"
#include "Shared/Records/DuelRecords.h"

struct CompetitionCfgResult : WebResult {
    std::vector<QYCOMPETITIONCFG> info;
};

struct CompetitionRecordResult : WebResult {
    std::vector<QYCOMPETITIONRECORD> record;
};

// The reply gives only the name, the phone number and the address.
struct ParticipantInfoResult : WebResult {
    QYPARTICIPANTINFO info;
};

struct ParticipantInfoEnterResult : WebResult {};

struct DuelMatchConfigResult : WebResult {
    QYDUELMATCHCONFIG config;
};
