#pragma once

#include <cstdint>
#include <string>

#include "Shared/Records/Basics.h"

// The values of a record's `gender`, which stays a plain number because the server may send any.
namespace Gender {
inline constexpr int Male = 0;
inline constexpr int Female = 1;
inline constexpr int Undisclosed = 2;
}  // namespace Gender

// A player's identity and contact data.
struct QYUSERINFO {
    UserId userId = 0;
    std::string accountName;
    std::string faceUrl;
    int gender = Gender::Male;
    std::string email;
    std::string mobile;
    Money coin = 0;
    std::string nickName;
    std::string avatar;              // The name of a built-in face.
    std::uint64_t userInfoTime = 0;  // Seconds until the profile may be edited again.
};

// A player's beans, score and results.
struct QYGAMEINFO {
    UserId userId = 0;
    std::int64_t score = 0;
    Money money = 0;
    int games = 0;
    int wins = 0;
    int losses = 0;
    int draws = 0;
    int escapes = 0;
    int breaks = 0;
    int charm = 0;
    int competeScore = 0;  // Kept by the user model; no reply carries it.
};

// The two records above, combined and ready to show.
struct QYDISPLAYEDINFO {
    UserId userId = 0;
    std::string accountName;
    std::string nickName;  // The user id in decimal for a player without a nickname.
    Money money = 0;
    Money coin = 0;
    std::string avatar;
    std::string faceUrl;
    int gender = Gender::Male;
    int games = 0;
    int wins = 0;
    int losses = 0;
    int draws = 0;
    int escapes = 0;
    int breaks = 0;
    std::string winRate;
    std::string secondRate;  // "0%" before the first game, empty afterwards.
    std::int64_t score = 0;
    int degreeLevel = 0;
    std::string degreeName;
    std::int64_t degreeScore = 0;
    std::int64_t nextDegreeScore = 0;
    std::int64_t degreeWidth = 0;  // 0 at the highest level.
    std::int64_t scoreNeeded = 0;
    int charm = 0;
    int userInfoDays = 0;
    int securityLevel = 0;  // 0 to 5.
    int competeScore = 0;
};

// An account that this device remembers for the account switch.
struct QYACCOUNTINFO {
    std::string accountName;
    std::string password;
    std::string nickName;
    UserId userId = 0;
    std::string avatar;  // Kept in memory only.
    std::string faceUrl;
};
