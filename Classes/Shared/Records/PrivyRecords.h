#pragma once

#include "Shared/Records/Basics.h"

#include <cstdint>
#include <string>
#include <vector>

// The room number while the player has no private room.
inline constexpr int kNoPrivyId = -1;

// The rule that is a choice among several options; every other rule is a switch.
inline constexpr int kChoiceRuleId = 1;

enum class PRIVY_DIALOG { Create = 0, Keypad = 1, Join = 2 };

// A base score on offer, with the beans a player must hold and the room fee that go with it.
struct QYPRIVYBTMONEY {
    int btmoney = 0;
    int moneymin = 0;
    int moneymax = 0;
    int cost = 0;
};

// A series that a private room can be opened for.
struct QYPRIVYRULE {
    int costtype = 0;
    PLAY_TYPE playtype = PLAY_TYPE::None;
    int totalgames = 0;
    int cptype = 0;  // goes back to the server as "continuetype"
    int gameid = 0;
    std::string playname;
    std::vector<int> btmoney;
};

// Everything the create dialog may offer.
struct QYPRIVYCONFIG {
    int createmoney = 0;
    std::vector<QYPRIVYRULE> plays;
    std::vector<QYPRIVYBTMONEY> btmoneys;
};

// One option of a rule; its id is the value that selects it.
struct QYRULEDESC {
    int id = 0;
    std::string name;
};

// A rule that the creator of a room sees and, when `modify` is set, may change.
struct QYRULECONFIG {
    int ruleid = 0;
    std::string name;
    std::vector<QYRULEDESC> options;
    int defopt = 0;
    bool modify = false;
};

// The rules of one play type.
struct QYPLAYCONFIG {
    int privytype = 0;
    PLAY_TYPE playtype = PLAY_TYPE::None;
    std::vector<QYRULECONFIG> rulelist;
};

// Names the rule set to ask the server for.
struct PrivyRuleRequest {
    int privytype = 0;
    PLAY_TYPE playtype = PLAY_TYPE::None;
};

// The value chosen for a rule.
struct QYRULEDATA {
    int id = 0;
    int value = 0;

    bool operator==(const QYRULEDATA&) const = default;
};

// A chosen value together with the captions of the rule's options.
struct QYCUSTOMRULEDATA {
    int ruleid = 0;
    int value = 0;
    std::vector<QYRULEDESC> options;
};

// The request to open a private room; the options ascend by rule id.
struct QYPRIVYCREATE {
    std::string createnick;
    int costtype = 0;
    PLAY_TYPE playtype = PLAY_TYPE::None;
    int btmoney = 0;
    int continuetype = 0;
    std::vector<QYRULEDATA> options;
};

// One button of a radio group.
struct QYCHECKINFO {
    int id = 0;
    std::string text;
};

// A player of a past series, with the total score.
struct QYRECORDUSERINFO {
    UserId userid = 0;
    std::string nick;
    std::int64_t score = 0;
    int seatid = 0;
};

// A past series; the room number and the time are ready for display.
struct QYRECORDABSTRACT {
    std::string reportid;
    std::string tableid;
    std::string time;
    std::vector<QYRECORDUSERINFO> info;
};

// One hand of a past series; the scores follow the order of the series' players.
struct QYRECORDDETAIL {
    std::string time;
    std::vector<std::int64_t> scores;
};
