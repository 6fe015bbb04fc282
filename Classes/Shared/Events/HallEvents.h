#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/Basics.h"
#include "Shared/Records/DialogRecords.h"
#include "Shared/Records/HallRecords.h"

#include <optional>

inline constexpr Event<> EVT_PRELOAD{"EVT_PRELOAD"};
inline constexpr Event<> NTF_PRELOAD_UPDATE{"NTF_PRELOAD_UPDATE"};

// Shows the hall and logs in automatically.
inline constexpr Event<> EVT_ENTER_HALL{"EVT_ENTER_HALL"};
// Shows the hall without a new login.
inline constexpr Event<> NTF_CHANGE_HALL{"NTF_CHANGE_HALL"};
// The hall plays its exit and then changes to this scene.
inline constexpr Event<SCENE> NTF_HALL_SCENE_CHANGE{"NTF_HALL_SCENE_CHANGE"};
// The views of the current scene play their exit.
inline constexpr Event<> NTF_SCENE_EXIT{"NTF_SCENE_EXIT"};
inline constexpr Event<> NTF_SHOW_EXITDIALOG{"NTF_SHOW_EXITDIALOG"};
inline constexpr Event<> NTF_CHANGE_SERVER{"NTF_CHANGE_SERVER"};
// An update check has found no newer client.
inline constexpr Event<> NTF_CHECKUPDATE_NEW{"NTF_CHECKUPDATE_NEW"};

inline constexpr Event<> NTF_NAVIGATE_UPDATE{"NTF_NAVIGATE_UPDATE"};
inline constexpr Event<> NTF_HIDE_MORE_PANNEL{"NTF_HIDE_MORE_PANNEL"};
inline constexpr Event<> NTF_HIDE_MORE_PLAY_PANNEL{"NTF_HIDE_MORE_PLAY_PANNEL"};
inline constexpr Event<QYCONFIRMINFO> NTF_SHOW_CONFIRM{"NTF_SHOW_CONFIRM"};
inline constexpr Event<> NTF_REMOVE_CONFIRM{"NTF_REMOVE_CONFIRM"};

// Carries the room id.
inline constexpr Event<int> NTF_SELECT_ROOM{"NTF_SELECT_ROOM"};

// Opens on the rules when no page is given.
inline constexpr Event<std::optional<HelpPage>> NTF_SHOW_HELP{"NTF_SHOW_HELP"};
inline constexpr Event<> NTF_REMOVE_HELP{"NTF_REMOVE_HELP"};
inline constexpr Event<HELP_EVENT_TYPE> NTF_HELP_USER_CLICK{"NTF_HELP_USER_CLICK"};

// Opens on the information page when no page is given.
inline constexpr Event<std::optional<UserCenterPage>> NTF_SHOW_USERCENTER{"NTF_SHOW_USERCENTER"};
inline constexpr Event<> NTF_REMOVE_USERCENTER{"NTF_REMOVE_USERCENTER"};
inline constexpr Event<int> NTF_GET_PROP_TIP_SHOW{"NTF_GET_PROP_TIP_SHOW"};
inline constexpr Event<> NTF_SHOW_CHANGEFACE_SYSTEM{"NTF_SHOW_CHANGEFACE_SYSTEM"};
