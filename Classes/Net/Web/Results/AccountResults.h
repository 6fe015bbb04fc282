#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Net/Web/WebResult.h"
#include "Shared/Records/AccountRecords.h"
#include "Shared/Records/GiftRecords.h"
#include "Shared/Records/RoomRecords.h"
#include "Shared/Records/UserRecords.h"

struct LoginResult : WebResult {
    std::string sessionKey;
    std::string date;        // The server's time, "%Y-%m-%d %H:%M:%S".
    bool isPlaying = false;  // A running game waits to be rejoined.
    bool isSigned = false;
    int authLevel = 0;
    QYUSERINFO userInfo;
    QYGAMEINFO gameInfo;
    PKCONNINFO connInfo;
    QYREALNAMEINFO realNameInfo;
    std::vector<QYROOM> rooms;
    std::uint64_t unbindPhoneTime = 0;
    std::uint64_t unbindEmailTime = 0;
};

struct GuestUpgradeResult : MoneyResult {};

struct NewPlayerGiftBagResult : WebResult {
    QYNEWPLAYERINFO info;
};

struct GetUserInfoResult : WebResult {
    std::vector<QYUSERINFO> users;
};

// The phone number and the e-mail address that the server holds bound to the player; a reply that does not name both
// is incomplete.
struct MyContactsResult : WebResult {
    UserId userId = 0;
    std::string mobile;
    std::string email;
};

struct GetGameInfoResult : WebResult {
    std::vector<QYGAMEINFO> games;
};

// The user model's `toDisPlayInfo` turns the two records into the player's card.
struct GetPlayerInfoResult : WebResult {
    QYUSERINFO userInfo;
    QYGAMEINFO gameInfo;
};

struct ModifyFaceResult : WebResult {
    std::string avatar;
    std::string avatarurl;
};

struct ModifyGenderResult : WebResult {
    int gender = 0;
};

struct ModifyNickResult : WebResult {
    std::string nick;
    int time = 0;  // Seconds until the next change is allowed.
};

struct ModifyUserInfoResult : ModifyNickResult {
    int gender = 0;
};
