#pragma once

#include "Engine/Core/Value.h"

#include <cstdint>
#include <string>

// The address of the game server.
struct PKCONNINFO {
    std::string host;
    std::uint16_t port = 0;
};

// The private table that the player created or joined.
struct PKMATCHINFO {
    int roomId = 0;
    int tableId = 0;
    int seatId = 0;
};

// How far the player has come at an online table.
enum class OnlineState { None = 0, ChannelCreated = 1, Seated = 2, Ready = 3, Playing = 4 };

enum class RealNameStatus { NotSubmitted = 0, UnderReview = 1, Certified = 2, Rejected = 3 };

// The player's real-name certification as the server holds it.
struct QYREALNAMEINFO {
    RealNameStatus status = RealNameStatus::NotSubmitted;
    std::string id;
    std::string name;
    std::string desc;
    std::string freshtime;
};

// An interrupted action, resumed by sending this event with its data. The name is empty when there is none.
struct QYEVENTINFO {
    std::string name;
    engine::ValueMap data;
};

enum class AccountDialog { Login = 0, Regist = 1, Upgrade = 2, SwitchAccount = 3 };

struct Credentials {
    std::string username;
    std::string password;
};

// The web server's refusal of a login.
struct LoginFailure {
    int code = 0;
    std::string message;
    std::string username;
};

struct ProfileChange {
    std::string nickname;
    int gender = 0;
};
