#pragma once

#include <string>
#include <vector>

#include "Net/Web/WebResult.h"
#include "Shared/Records/AttachedGameRecords.h"
#include "Shared/Records/BetRecords.h"
#include "Shared/Records/MammonRecords.h"

struct BetConfigResult : WebResult {
    BetGrades grades;
    BetPrizes awards;
    std::string probabilityurl;
};

// The sequence number of the prize and what the spin cost; all three stay -1 unless it succeeded.
struct BetResult : WebResult {
    int awards = kNoBetSeq;
    int costid = -1;
    int costnum = -1;
};

struct BetRecordResult : WebResult {
    std::vector<QYBETRECORD> record;
};

struct MammonConfigResult : WebResult {
    MammonGrades grades;
    MammonAwards awards;
    std::string probabilityurl;
};

struct MammonDepositResult : WebResult {
    int realsave = 0;   // What was really taken from the player.
    int savemoney = 0;  // The pot afterwards.
};

struct MammonDrawResult : WebResult {
    int awards = 0;  // The sequence number of the award group.
    int cost = 0;
};

struct AttachedGameResult : WebResult {
    std::vector<QYATTACHEDGAMEINFO> smallgame;
};
