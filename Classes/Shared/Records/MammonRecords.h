#pragma once

#include <map>
#include <vector>

// The grades of the god of wealth. Where there are only two, the second is shown as the highest.
enum class MAMMON_TYPE { None = 0, Primary = 1, Middle = 2, High = 3 };

// One grade. There is one pot, so every grade carries the same `savemoney`.
struct QYMAMMONCONFIG {
    MAMMON_TYPE type = MAMMON_TYPE::None;
    int savemoney = 0;
    int cost = 0;
    std::vector<int> awards;  // the award group of each cell of the wheel
};

struct QYMAMMONITEM {
    int id = 0;
    int num = 0;
};

// An award group: what one cell of the wheel grants.
struct QYMAMMONITEMS {
    int seq = 0;
    std::vector<QYMAMMONITEM> items;
};

using MammonGrades = std::map<MAMMON_TYPE, QYMAMMONCONFIG>;
using MammonAwards = std::map<int, QYMAMMONITEMS>;

// Winnings to put into the pot.
struct QYMAMMONDEPOSIT {
    int roomid = 0;
    int savemoney = 0;
};
