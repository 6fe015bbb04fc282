#pragma once

#include "Engine/Core/Geometry.h"
#include "Shared/Records/Basics.h"
#include "Shared/Records/PropRecords.h"
#include "Shared/Records/RoomRecords.h"

#include <cstddef>
#include <string>
#include <vector>

// The tournament id while the player is in none.
inline constexpr int kNoCompetition = -1;

enum class COMPETE_STATUS { Unknown = -1, Filling = 0, Playing = 1, BetweenGames = 2 };

enum class COMPETE_RESULT { None = 0, Eliminated = 1, Promoted = 2, Placed = 3 };

// A schedule prepared hidden comes into view when the result of the hand has gone.
enum class SCHEDULE_DISPLAY { Show = 0, PrepareHidden = 1 };

// An entry fee, or the prize of one finishing place.
struct QYCOMPETITIONCOSTCFG {
    std::vector<QYPROPINFO> props;  // counted and time-limited props, beans and coins among them
    std::vector<QYPROPINFO> tickets;
    std::vector<QYPROPINFO> goods;  // real goods, described by the server

    std::size_t size() const { return props.size() + tickets.size() + goods.size(); }
    bool empty() const { return size() == 0; }
};

// One stage of a tournament.
struct QYPROCESSCONFIG {
    int processid = 0;
    int enternum = 0;
    int remainnum = 0;
    int games = 0;
    int playedGames = 0;  // set only on the copies that describe a schedule
    std::string processname;
    std::string processdesc;
};

struct QYTIMEINFO {
    std::string begin;
    std::string end;
};

// When a tournament opens, and the least beans that a player must hold.
struct QYCTIMECONDITION {
    std::vector<int> week;
    int money = 0;
    int type = 0;
    std::vector<QYTIMEINFO> days;
    std::vector<QYTIMEINFO> times;
};

// One tournament of the tournament hall.
struct QYCOMPETITIONCFG {
    int matchid = 0;
    int type = 0;
    bool hasrankinfo = false;
    int num = 0;  // the players that fill it
    std::string matchiconurl;
    std::string title;
    std::string content;
    std::string ctime;
    std::string desc;
    std::string ruledesc;
    std::vector<QYCOMPETITIONCOSTCFG> reward;  // the champion's first
    std::vector<QYPROCESSCONFIG> processcfg;
    QYCTIMECONDITION condition;
    QYCOMPETITIONCOSTCFG cost;
    QYROOM roominfo;
};

// A tournament that the player took part in. The model writes the award texts from `rewarddata`.
struct QYCOMPETITIONRECORD {
    std::string time;
    std::string title;
    int rank = 0;
    std::string awardText;
    std::vector<std::string> otherAwards;
    std::vector<QYPROPINFO> rewarddata;
};

// One row of the live rank list.
struct QYCOMPETITIONRANKINFO {
    int rank = 0;
    std::string nick;
    int score = 0;
    std::string extra;
    UserId userid = 0;
};

// How a stage ended for the player.
struct QYCOMPETITIONRESULT {
    UserId userid = 0;
    int rank = 0;
    int score = 0;
    COMPETE_RESULT type = COMPETE_RESULT::None;
    std::vector<QYPROPINFO> rewards;
    bool bust = false;
};

// The game being played and the game being waited for. A notice from the server fills only the first pair,
// and `playing` tells which of the two it means.
struct QYPROCESSSCHEDULE {
    int processid = 0;
    int games = 0;
    int waitProcessid = 0;
    int waitGames = 0;
    bool riseinrank = false;
    bool playing = false;
};

// Where a running tournament stands.
struct QYCOMPETITIONBOARDINFO {
    int cid = 0;
    COMPETE_STATUS competeStatus = COMPETE_STATUS::Unknown;
    PLAY_TYPE playtype = PLAY_TYPE::None;
    int totalnum = 0;
};

// Where real prizes are sent.
struct QYPARTICIPANTINFO {
    UserId userid = 0;
    std::string name;
    std::string tel;
    std::string address;
    std::string postalcode;
    bool hasInfo = false;
};

// The further awards of a past tournament, and the screen point to show them at.
struct QYBEYONDPANNELINFO {
    engine::Vec2 position;
    std::vector<std::string> awards;
};
