#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/CompetitionRecords.h"
#include "Shared/Records/RequestMode.h"

// The tournament hall, which a visible configuration request opens.
inline constexpr Event<RequestMode> EVT_GET_COMPETITION_CFG{"EVT_GET_COMPETITION_CFG"};
inline constexpr Event<> EVT_GET_COMPETITION_RECORD{"EVT_GET_COMPETITION_RECORD"};
inline constexpr Event<> NTF_GET_COMPETITIONCFG_FINISH{"NTF_GET_COMPETITIONCFG_FINISH"};
inline constexpr Event<int> NTF_COMPETITION_DETAIL{"NTF_COMPETITION_DETAIL"};  // the tournament id
inline constexpr Event<> NTF_COMPETITION_MILITARY_SHOW{"NTF_COMPETITION_MILITARY_SHOW"};
inline constexpr Event<QYBEYONDPANNELINFO> NTF_BEYOND_REWARD_SHOW{"NTF_BEYOND_REWARD_SHOW"};

// The address for real prizes.
inline constexpr Event<> EVT_GET_PARTICIPANT_INFO{"EVT_GET_PARTICIPANT_INFO"};
inline constexpr Event<QYPARTICIPANTINFO> EVT_SAVE_PARTICIPANT_INFO{"EVT_SAVE_PARTICIPANT_INFO"};
inline constexpr Event<> NTF_PARTICIPANT_INFO_TIP{"NTF_PARTICIPANT_INFO_TIP"};
inline constexpr Event<> NTF_PARTICIPANT_INFO_ENTER{"NTF_PARTICIPANT_INFO_ENTER"};
inline constexpr Event<> NTF_PARTICIPANT_INFO_ENTER_CLOSE{"NTF_PARTICIPANT_INFO_ENTER_CLOSE"};

// Joining.
inline constexpr Event<int> EVT_JOIN_COMPETITION{"EVT_JOIN_COMPETITION"};  // the tournament id
inline constexpr Event<> NTF_JOIN_COMPETITION{"NTF_JOIN_COMPETITION"};
inline constexpr Event<> NTF_COMPETITION_JOIN_COSTLACK{"NTF_COMPETITION_JOIN_COSTLACK"};

// Views ask to leave with the first name; the controller passes that on to the session with the second.
// A tournament that is already running can only be quit.
inline constexpr Event<> EVT_LEAVE_COMPETITION_GAME{"EVT_LEAVE_COMPETITION_GAME"};
inline constexpr Event<> EVT_LEAVE_COMPETITION{"EVT_LEAVE_COMPETITION"};
inline constexpr Event<> EVT_QUIT_COMPETITION{"EVT_QUIT_COMPETITION"};
inline constexpr Event<> NTF_LEAVE_COMPETITION_GAME{"NTF_LEAVE_COMPETITION_GAME"};
inline constexpr Event<> NTF_QUIT_COMPETITION_SHOW{"NTF_QUIT_COMPETITION_SHOW"};

// The tournament table.
inline constexpr Event<> NTF_COMPETITION_ENTRYWAIT{"NTF_COMPETITION_ENTRYWAIT"};
inline constexpr Event<> NTF_COMPETITION_ENTRYWAIT_REMOVE{"NTF_COMPETITION_ENTRYWAIT_REMOVE"};
inline constexpr Event<SCHEDULE_DISPLAY> NTF_COMPETITION_SCHEDULE_SHOW{"NTF_COMPETITION_SCHEDULE_SHOW"};
inline constexpr Event<> NTF_UPDATE_PLAYING_TABLENUM{"NTF_UPDATE_PLAYING_TABLENUM"};
inline constexpr Event<> NTF_COMPETITION_RANK_SHOW{"NTF_COMPETITION_RANK_SHOW"};
inline constexpr Event<> NTF_COMPETITION_RANK_CLOSE{"NTF_COMPETITION_RANK_CLOSE"};
inline constexpr Event<> NTF_COMPETITION_RANK_UPDATE{"NTF_COMPETITION_RANK_UPDATE"};
inline constexpr Event<> NTF_COMPETITION_RANK_BTN_UPDATE{"NTF_COMPETITION_RANK_BTN_UPDATE"};
inline constexpr Event<> NTF_COMPETITION_RESULT{"NTF_COMPETITION_RESULT"};
inline constexpr Event<> NTF_COMPETITION_RESULT_REMOVE{"NTF_COMPETITION_RESULT_REMOVE"};
