/*
 * Carries the replies about rooms and levelling up, each on top of WebResult.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "Net/Web/WebResult.h"
#include "Shared/Records/GiftRecords.h"
#include "Shared/Records/RoomRecords.h"

struct RoomInfoResult : WebResult {
    std::vector<QYROOM> rooms;
};

struct EnterRoomResult : WebResult {
    int status = 0;
    int roomid = 0;
    int matchtype = 0;
    // 64 bits wide, so a balance above 2147483647 still fits.
    std::int64_t money = 0;  // The player's whole balance.
};

struct LevelUpResult : WebResult {
    QYLEVELUPCONFIG config;
};
