#pragma once

#include <string>
#include <vector>

#include "Shared/Records/Basics.h"
#include "Shared/Records/ChangShaRuleRecords.h"
#include "Shared/Records/GameRuleRecords.h"

// Seats in these records are real seats. A negative score or amount is paid, a positive one gained.

enum class RESULT_TYPE {
    None = -1,
    Win = 0,
    NoWinner = 1,  // The wall ran out.
    Draw = 2,      // The wall ran out and nobody pays.
};
using CS_RESULT_TYPE = RESULT_TYPE;

struct QYSCORECHG {
    int seat = 0;
    int value = 0;

    bool operator==(const QYSCORECHG&) const = default;
};

// One seat's win or ready hand, with the payments that it causes. The patterns are numbers of HU_TYPE, or of
// GBER_HU_TYPE at a two-player table.
struct QYHUDATA {
    static constexpr int kNoPattern = -1;

    int hu_pattern = kNoPattern;
    int ready_pattern = kNoPattern;
    int hu_seat = 0;
    std::vector<QYSCORECHG> hu_changes;

    bool hasWon() const { return hu_pattern != kNoPattern; }
};

struct QYCHICKDATA {
    CHICK_TYPE kind = CHICK_TYPE::None;
    int owner_seat = kNoSeat;
    int second_seat = kNoSeat;  // The discarder of a duty chick.
    int count = 0;
    std::vector<QYSCORECHG> changes;
};

struct QYKONGDATA {
    KONG_TYPE kong_type = KONG_TYPE::Concealed;
    int owner_seat = 0;
    int firer_seat = kNoSeat;  // The seat whose tile completed the kong.
    std::vector<QYSCORECHG> changes;
};

struct QYMISSINGDATA {
    MISSING_TYPE kind = MISSING_TYPE::Original;
    int seat = 0;
    std::vector<QYSCORECHG> changes;
};

// One player's result under every rule set but Changsha. Only the server fills the money fields.
struct QYRESULTITEM {
    int seat = 0;
    int total_score = 0;
    int room_cost = 0;
    int money_change = 0;  // Of the last hand.
    int money_change_total = 0;
    bool bust = false;
    bool escaped = false;
    bool hand_ready = false;  // The seat declared a ready hand.
    int money_state = 0;
    QYHUDATA hu_data;
};
using QYGBERRESULTITEM = QYRESULTITEM;

// The result of a hand under every rule set but Changsha. A two-player hand has no chicks, kongs or missing suits.
struct QYRESULTDATA {
    int banker_seat = 0;
    int nextBanker = 0;
    int firer_seat = 0;      // kNoSeat when no discard fed the win.
    bool temporary = false;  // The series or the duel goes on.
    bool duel_relive = false;
    WIN_TYPE win_type = WIN_TYPE::HotShot;
    RESULT_TYPE result_type = RESULT_TYPE::Win;
    std::vector<int> chick_ids;
    std::vector<QYRESULTITEM> items;
    std::vector<QYCHICKDATA> chicks;
    std::vector<QYKONGDATA> kongs;
    std::vector<QYMISSINGDATA> missings;

    // The item of a seat, or null.
    const QYRESULTITEM* findItem(int seat) const {
        for (const QYRESULTITEM& item : items) {
            if (item.seat == seat) return &item;
        }
        return nullptr;
    }
};
using QYGBERRESULTDATA = QYRESULTDATA;

// One line of a player's breakdown: what it gained from or paid to a seat, and for how many chicks or kongs.
struct QYSTATSSCORE {
    int seat = 0;
    int score = 0;
    int count = 0;

    bool operator==(const QYSTATSSCORE&) const = default;
};

// One line of the breakdown panel.
struct QYRESULTTXT {
    std::string name;
    std::string value;
};

// One winning tile of a Changsha winner, or its start-of-hand wins.
struct QYCSWINITEM {
    int win_tile = kNoTile;
    std::vector<CS_HU_TYPE> hu_types;
    std::vector<int> multiples;  // One for each pattern, though the server may send fewer.
};

// One player's result of a Changsha hand.
struct QYCSRESULTITEM {
    UserId user_id = 0;
    std::string avatar_name;
    std::string avatar_url;
    std::string nickname;
    int money_change = 0;
    int spare_value_1 = 0;
    int total_score = 0;
    int spare_value_2 = 0;
    bool bust = false;
    bool spare_flag = false;
    int money_state = 0;
    bool is_banker = false;
    bool is_winner = false;
    bool is_firer = false;
    bool is_hand_winner = false;
    int win_multiple = 0;       // The sum of the lines other than the start-of-hand wins.
    int hand_win_multiple = 0;  // The sum of the start-of-hand lines.
    std::vector<int> bird_tiles;
    std::vector<int> hand_tiles;
    std::vector<int> hu_tiles;

    // The melds, which an online result leaves empty.
    std::vector<std::vector<int>> chow_groups;
    std::vector<int> pong_tiles;
    std::vector<int> kong_tiles;

    std::vector<QYCSWINITEM> wins;
    std::vector<QYCSWINITEM> hand_wins;
    std::vector<QYCSDESITEM> result_lines;
};

// The result of a Changsha hand.
struct QYCSRESULTDATA {
    int base_score = 0;
    int room_fee = 0;
    UserId banker_user_id = 0;
    RESULT_TYPE result_type = RESULT_TYPE::Win;
    UserId firer_user_id = 0;
    UserId bird_user_id = 0;
    std::vector<int> bird_tiles;
    std::vector<QYCSRESULTITEM> items;  // The player first, then the left, opposite and right seats.

    // The item of a user, or null.
    const QYCSRESULTITEM* findItem(UserId userId) const {
        for (const QYCSRESULTITEM& item : items) {
            if (item.user_id == userId) return &item;
        }
        return nullptr;
    }
};

// One player's totals over a private-room series.
struct QYCONTINUERESULTITEM {
    UserId user_id = 0;
    int win_score = 0;
    int chick_score = 0;
    int point_score = 0;
    int total_score = 0;
};

struct QYCONTINUERESULT {
    int total_games = 0;
    int start_time = 0;  // Seconds since 1970.
    std::vector<QYCONTINUERESULTITEM> items;
};

// What is left of the pause between two hands of a series when its result screen is closed.
struct ResultCountdown {
    int seconds = 0;
    bool started = false;  // The player has already asked for the next hand.

    bool operator==(const ResultCountdown&) const = default;
};

// The player's results against the robots.
struct OfflineStats {
    int win = 0;
    int lose = 0;
    int draw = 0;
    int exp = 0;

    bool operator==(const OfflineStats&) const = default;
};
