/*
 * Declares the events for signing in, registering, account dialogs, refreshing players' balances
 * and editing the profile. Requests carry what the work needs, while many of the notices carry
 * nothing and only mark that a stage has been reached. Each string repeats the name of its
 * constant.
 */
#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/AccountRecords.h"
#include "Shared/Records/Basics.h"
#include "Shared/Records/DialogRecords.h"
#include "Shared/Records/GiftRecords.h"

#include <string>
#include <vector>

inline constexpr Event<> EVT_AUTO_LOGIN{"EVT_AUTO_LOGIN"};
// Takes the same `Credentials` record as `EVT_REGIST` and `EVT_GUEST_UPGRADE`, so the event alone
// tells the three requests apart.
inline constexpr Event<Credentials> EVT_COMMON_LOGIN{"EVT_COMMON_LOGIN"};
inline constexpr Event<> EVT_CHECK_LOGIN{"EVT_CHECK_LOGIN"};
inline constexpr Event<> NTF_LOGIN_BEGIN{"NTF_LOGIN_BEGIN"};
inline constexpr Event<LoginFailure> NTF_LOGIN_FAILED{"NTF_LOGIN_FAILED"};
// The game server has accepted the socket login.
inline constexpr Event<> NTF_LOGIN_FINISH{"NTF_LOGIN_FINISH"};
inline constexpr Event<> NTF_NOT_LOGIN_STATUS{"NTF_NOT_LOGIN_STATUS"};
inline constexpr Event<LoginFeedback> NTF_FEEDBACK_DIALOG{"NTF_FEEDBACK_DIALOG"};

inline constexpr Event<Credentials> EVT_REGIST{"EVT_REGIST"};
inline constexpr Event<Credentials> EVT_GUEST_UPGRADE{"EVT_GUEST_UPGRADE"};
// Neither end says which request it belongs to, so a listener cannot match them up by payload.
inline constexpr Event<> NTF_ACCOUNT_REQUEST_BEGAN{"NTF_ACCOUNT_REQUEST_BEGAN"};
inline constexpr Event<> NTF_ACCOUNT_REQUEST_END{"NTF_ACCOUNT_REQUEST_END"};
// Showing and removing name the dialog by the same `AccountDialog` value; the plural event below
// has no payload and so singles out none.
inline constexpr Event<AccountDialog> NTF_ACCOUNT_DIALOG_SHOW{"NTF_ACCOUNT_DIALOG_SHOW"};
inline constexpr Event<AccountDialog> NTF_ACCOUNT_DIALOG_REMOVE{"NTF_ACCOUNT_DIALOG_REMOVE"};
inline constexpr Event<> NTF_ACCOUNT_DIALOGS_REMOVE{"NTF_ACCOUNT_DIALOGS_REMOVE"};
// The account's name, bindings, certification or record changed.
inline constexpr Event<> NTF_ACCOUNT_CHAGE_UPDATE{"NTF_ACCOUNT_CHAGE_UPDATE"};

// These fetch the players' beans again.
inline constexpr Event<UserId> EVT_GET_GAMEINFO{"EVT_GET_GAMEINFO"};
// The plural form takes a list of ids in one event, as `EVT_GET_USERSINFO` does for coins.
inline constexpr Event<std::vector<UserId>> EVT_GET_GAMESINFO{"EVT_GET_GAMESINFO"};
// These fetch the players' coins again.
inline constexpr Event<UserId> EVT_GET_USERINFO{"EVT_GET_USERINFO"};
inline constexpr Event<std::vector<UserId>> EVT_GET_USERSINFO{"EVT_GET_USERSINFO"};

inline constexpr Event<> EVT_NEW_PLAYER_GIFT_BAG{"EVT_NEW_PLAYER_GIFT_BAG"};
inline constexpr Event<QYNEWPLAYERINFO> NTF_NEW_PLAYER_GIFT_BAG{"NTF_NEW_PLAYER_GIFT_BAG"};

inline constexpr Event<int> EVT_MODIFY_GENDER{"EVT_MODIFY_GENDER"};
inline constexpr Event<std::string> EVT_MODIFY_NICK{"EVT_MODIFY_NICK"};
// Carries the name of a built-in avatar.
inline constexpr Event<std::string> EVT_MODIFY_FACE{"EVT_MODIFY_FACE"};
// Carries a `ProfileChange` record, where the three requests above each carry a single value.
inline constexpr Event<ProfileChange> EVT_MODIFY_USERINFO{"EVT_MODIFY_USERINFO"};
inline constexpr Event<> NTF_MODIFY_USERINFO_FINISH{"NTF_MODIFY_USERINFO_FINISH"};
inline constexpr Event<> NTF_CHANGE_FACE_FINISH{"NTF_CHANGE_FACE_FINISH"};
// Has no payload, so a listener learns of the failure but not of its reason.
inline constexpr Event<> NTF_CHANGE_FACE_FAILED{"NTF_CHANGE_FACE_FAILED"};
