#pragma once

#include <map>
#include <string>
#include <vector>

// The cells of the lottery's ring.
inline constexpr int kBetCellCount = 16;

// The sequence number while no prize has been won.
inline constexpr int kNoBetSeq = -1;

enum class BET_GRADE { None = -1, Free = 1, Beans = 2, Tycoon = 3, BeanTickets = 4 };

// One grade of the lottery.
struct QYBETTYPEINFO {
    BET_GRADE type = BET_GRADE::None;
    int costId = 0;
    int costNum = 0;
    int leftTime = 0;         // seconds until the grade may be spun again
    int interval = 0;         // seconds between two spins
    std::string text;         // the line shown when the grade is chosen, written by the model
    std::vector<int> awards;  // the sequence numbers of the prizes, in the order of the cells
};

// One prize, known everywhere by its sequence number.
struct QYBETITEM {
    int id = 0;
    int seq = 0;
    int num = 0;
};

using BetGrades = std::map<BET_GRADE, QYBETTYPEINFO>;
using BetPrizes = std::map<int, QYBETITEM>;

// One line of the player's prize history.
struct QYBETRECORD {
    int time = 0;  // seconds since the epoch
    std::string cost;
    std::string awards;
};

// The server's answer to a spin; a code other than 0 wins nothing.
struct BetOutcome {
    int code = 0;
    int seq = kNoBetSeq;
};
