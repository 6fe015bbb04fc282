#pragma once

#include "Shared/Records/PropRecords.h"

#include <cstdint>
#include <string>
#include <vector>

struct QYAWARDINFO {
    int money = 0;
    std::vector<KAWARDPROPINFO> props;
    int spareValue = 0;
};

// The gift of one milestone of the month.
struct QYSIGNAWARDINFO {
    int step = 0;
    QYAWARDINFO award;
};

// The sign-in state of the month.
struct QYSIGNDATAINFO {
    std::uint64_t money = 0;   // What the next sign-in gives.
    std::uint64_t tmoney = 0;  // What the one after it gives.
    int signdays = 0;
    int runningdays = 0;
    int resignleftday = 0;
    int maxreward = 0;            // How many of the four milestone gifts have been granted.
    std::vector<int> signdetail;  // The signed days of the month.
    std::vector<QYSIGNAWARDINFO> moneylist;
    std::string date;  // The server's time, "%Y-%m-%d %H:%M:%S".

    // Worked out by the sign-in model, never read from a reply.
    int missedDays = 0;
    bool isSigned = false;
};

// What one sign-in or re-sign has just granted.
struct QYSIGNBACKINFO {
    int signday = 0;
    std::uint64_t money = 0;
    std::vector<int> rewardlist;  // The milestone steps reached.
};

// The pages of the sign-in dialog.
enum class SIGN_TYPE { Sign = 0, Notice = 1 };
