#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Net/Web/WebResult.h"
#include "Shared/Records/AccountRecords.h"
#include "Shared/Records/PrivyRecords.h"
#include "Shared/Records/RoomRecords.h"

struct PrivyConfigResult : WebResult {
    QYPRIVYCONFIG config;
};

struct PrivyRuleConfigResult : WebResult {
    QYPLAYCONFIG playConfig;
};

// A private table: where it is, its terms, the rules on offer and those chosen.
struct PrivyTableResult : WebResult {
    PKMATCHINFO matchInfo;
    QYROOM room;
    QYPLAYCONFIG playConfig;
    std::vector<QYRULEDATA> options;
};

// The player may now take a seat.
struct PrivyEntryResult : PrivyTableResult {
    int privyid = 0;
    std::optional<std::int64_t> money;  // The player's balance after the fee, when the server tells it.
};

struct PrivyCreateResult : PrivyEntryResult {};
struct PrivyJoinResult : PrivyEntryResult {};

// Here the room's name is its creator's nickname.
struct PrivyRoomInfoResult : PrivyTableResult {
    int tableid = 0;
};

struct PrivyRecordAbstractResult : WebResult {
    std::vector<QYRECORDABSTRACT> abstracts;
};

struct PrivyRecordDetailResult : WebResult {
    std::vector<QYRECORDDETAIL> details;
};
