#pragma once

#include <optional>

#include "Shared/Events/Event.h"
#include "Shared/Records/GiftRecords.h"
#include "Shared/Records/TableRecords.h"
#include "Shared/Records/UserRecords.h"

// The events around an online table, from entering a room to leaving the table. A result code is 0 for success.

// Entering a room and finding a table.
inline constexpr Event<> EVT_GET_ROOM_INFO{"EVT_GET_ROOM_INFO"};
inline constexpr Event<std::optional<PLAY_TYPE>> EVT_QUICK_ENTER{"EVT_QUICK_ENTER"};
inline constexpr Event<int> EVT_COMMON_ENTER{"EVT_COMMON_ENTER"};  // A room id.
inline constexpr Event<> NTF_ENTER_START{"NTF_ENTER_START"};
inline constexpr Event<> EVT_MATCH_TABLE{"EVT_MATCH_TABLE"};
inline constexpr Event<> EVT_DUELMATCH_MATCH_TABLE{"EVT_DUELMATCH_MATCH_TABLE"};
inline constexpr Event<int> NTF_MATCH_TABLE{"NTF_MATCH_TABLE"};  // A result code.
inline constexpr Event<MATCH_TIP> NTF_MATCH_TABLE_TIP{"NTF_MATCH_TABLE_TIP"};
inline constexpr Event<> NTF_CHECK_OTHER_GAME{"NTF_CHECK_OTHER_GAME"};  // A table was assigned; an offline game ends.
inline constexpr Event<> NTF_JOIN_GAME{"NTF_JOIN_GAME"};
inline constexpr Event<> NTF_JOIN_GAME_PRIVY{"NTF_JOIN_GAME_PRIVY"};
inline constexpr Event<> NTF_JOIN_GAME_COMPETITION{"NTF_JOIN_GAME_COMPETITION"};

// What the online game controller is asked and told.
inline constexpr Event<> EVT_READY_GAME{"EVT_READY_GAME"};
inline constexpr Event<> EVT_CHANGE_TABLE{"EVT_CHANGE_TABLE"};
inline constexpr Event<> EVT_DUELMATCH_PLAY{"EVT_DUELMATCH_PLAY"};
inline constexpr Event<> EVT_LEAVE_GAME{"EVT_LEAVE_GAME"};
inline constexpr Event<> NTF_LEAVE_GAME{"NTF_LEAVE_GAME"};
inline constexpr Event<> EVT_DESTROY_GAME{"EVT_DESTROY_GAME"};
inline constexpr Event<> EVT_GAME_EXIT_ERR{"EVT_GAME_EXIT_ERR"};
inline constexpr Event<> NTF_CLOSE_GAME{"NTF_CLOSE_GAME"};  // The connection is gone for good.
inline constexpr Event<> EVT_CHECK_INGAME{"EVT_CHECK_INGAME"};
inline constexpr Event<int> NTF_REJOIN_GAME{"NTF_REJOIN_GAME"};  // A result code.
inline constexpr Event<> EVT_LEVELUP_CONFIG{"EVT_LEVELUP_CONFIG"};

// Requests that the running game passes on to the server.
inline constexpr Event<> EVT_READY{"EVT_READY"};
inline constexpr Event<> EVT_LEAVE{"EVT_LEAVE"};
inline constexpr Event<> EVT_ESCAPE{"EVT_ESCAPE"};
inline constexpr Event<int> EVT_USE_RELIVECARD{"EVT_USE_RELIVECARD"};  // The number of cards.
inline constexpr Event<RedBagId> EVT_GRAB_TABLE_REDBAG{"EVT_GRAB_TABLE_REDBAG"};

// News for the table screen.
inline constexpr Event<int> NTF_READY_GAME{"NTF_READY_GAME"};  // A result code.
inline constexpr Event<> NTF_TABLE_RESET{"NTF_TABLE_RESET"};
inline constexpr Event<> NTF_SEAT_CHANGE{"NTF_SEAT_CHANGE"};
inline constexpr Event<> NTF_UPDATE_MATCH_OPTION{"NTF_UPDATE_MATCH_OPTION"};  // The player has sat down.
inline constexpr Event<> NTF_UPDATE_BOTTOM_CAST{"NTF_UPDATE_BOTTOM_CAST"};
inline constexpr Event<SeriesProgress> NTF_CONTINUE_SCHEDULE{"NTF_CONTINUE_SCHEDULE"};
// Only the user id and the tournament score are set.
inline constexpr Event<QYGAMEINFO> NTF_UPDATE_COMPETITION_SCORE{"NTF_UPDATE_COMPETITION_SCORE"};
inline constexpr Event<UserId> NTF_CHARM_CHAGE{"NTF_CHARM_CHAGE"};
inline constexpr Event<QYLEVELUPCONFIG> NTF_LEVELUP_SHOW{"NTF_LEVELUP_SHOW"};
inline constexpr Event<> NTF_SHOW_ESCAPE{"NTF_SHOW_ESCAPE"};
inline constexpr Event<> NTF_SHOW_ESCAPE_CONFIRM{"NTF_SHOW_ESCAPE_CONFIRM"};
inline constexpr Event<int> NTF_FREE_CHARGE{"NTF_FREE_CHARGE"};  // The beans given to a player who went broke.
inline constexpr Event<> NTF_BROKE_CHARGE{"NTF_BROKE_CHARGE"};   // Broke, with no relief left.

// The red bags of a duel win.
inline constexpr Event<REDBAG_LAYER> NTF_GRAB_REDBAG_LAYER{"NTF_GRAB_REDBAG_LAYER"};
inline constexpr Event<RedBagId> NTF_ADD_REDBAG_ACTION{"NTF_ADD_REDBAG_ACTION"};
inline constexpr Event<int> NTF_GRAB_REDBAG_ACTION{"NTF_GRAB_REDBAG_ACTION"};  // The beans in the bag.
