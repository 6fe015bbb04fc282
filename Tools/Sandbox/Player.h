#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Tools/Sandbox/Json.h"

namespace sandbox {

namespace prop {
constexpr int kBeans = 800;
constexpr int kCoins = 900;
constexpr int kBomb = 1002;
constexpr int kRose = 1004;
constexpr int kResignCard = 1006;
constexpr int kScoreCard = 1007;
constexpr int kEscapeCard = 1008;
constexpr int kHorn = 1010;
constexpr int kKiss = 1015;
constexpr int kBrick = 1016;
constexpr int kTicket = 2001;
constexpr int kBeanTicket = 2002;
}  // namespace prop

// One account, as both servers know it. A new one holds its starting beans and nothing else, and has played nothing.
struct Player {
    uint64_t id = 0;
    std::string deviceId;
    std::string account;  // empty for a guest
    std::string passwordDigest;
    std::string session;    // the web cookie and the key of the socket login
    int64_t createdAt = 0;  // on the servers' clock; 0 for an account older than the records of it

    std::string nick;
    int gender = 0;
    std::string avatar = "4547a50342b90292e397352e2691c504";
    std::string avatarUrl;
    std::string mobile;
    std::string email;

    int64_t money = 88000;
    int64_t coin = 0;
    int64_t score = 0;
    int games = 0;
    int wins = 0;
    int losses = 0;
    int draws = 0;
    int escapes = 0;
    int breaks = 0;
    int charm = 0;
    std::map<int, int> props;

    // Sits at a running table, so a login is told to rejoin it. Tables do not survive a restart, nor does this.
    bool playing = false;

    // What a feature remembers about the player, under keys of its own: for good, and until midnight.
    Json notes;
    Json today;

    // These three also count beans and coins, by their prop ids.
    int64_t count(int propId) const;
    void give(int propId, int64_t amount);
    // False, and nothing taken, when the player holds too few.
    bool take(int propId, int64_t amount);

    // Counts a finished hand, lost when `beansWon` is negative, for the statistics and today's tasks.
    // The dealer moves the beans itself.
    void recordHand(int64_t beansWon);

    Json toJson() const;
    static Player fromJson(const Json& json);
};

// An account that has played for a while and holds some of every common prop, enough to reach every feature: what
// the tests' players start as.
Player seasonedPlayer();

}  // namespace sandbox
