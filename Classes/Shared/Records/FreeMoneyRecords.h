#pragma once

#include <cstdint>

enum class FreeMoneyOffer {
    ShareInviteCode = 1003,
    SignIn = 1004,
    DailyShare = 1005,
    Tasks = 1007,
    Bet = 1009,
    EnterInviteCode = 1010,
    Comment = 1011,
};

// Only the bet offer is ever waiting: its next free turn has not come yet.
enum class FreeMoneyStatus { Open = 0, Done = 1, Waiting = 2 };

// One way to earn free beans today.
struct QYFREEMONEYINFO {
    FreeMoneyOffer id{};
    std::int64_t money = 0;
    std::int64_t extra_reward = 0;
    FreeMoneyStatus status = FreeMoneyStatus::Open;
};

// Whether sharing a result can still earn a reward today.
enum class ShareRewardState { Available = 0, UsedUp = 1 };
