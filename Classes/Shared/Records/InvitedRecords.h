#pragma once

#include <cstdint>
#include <string>

// What an inviter has earned so far, and how far the next level is. Costs are in yuan.
struct QYINVITEDCUMULATEINFO {
    int num = 0;  // the players brought in
    int rewardedticket = 0;
    std::int64_t rewardedmoney = 0;
    int level = 0;
    bool isMaxLevel = false;
    int nowIGame = 0;
    int nowICost = 0;
    int nextLevelIGame = 0;
    int nextLevelICost = 0;
    std::string questionURL;  // the picture that explains the levels
};

// The player's standing in the invitation programme.
struct QYINVITEDINFO {
    bool isAvailAward = false;
    bool isActivation = false;
    int invitedStatu = 0;
    std::string redbagurl;  // the poster shown before activation
    QYINVITEDCUMULATEINFO haveRewarded;

    bool mayEnterCode() const { return invitedStatu == 1; }
};

// The answer to an activation: either enough games or enough recharge lets it succeed.
struct QYINVITEDACTIVATEINFO {
    int level = 0;
    bool issucess = false;
    int game = 0;
    int totalcost = 0;
    int costreward = 0;
    int gamereward = 0;
    int needgame = 0;
    int needtotalcost = 0;
};
