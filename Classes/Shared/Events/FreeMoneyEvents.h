/*
 * Declares the events for free money, for comments and for the rewards of sharing.
 */
#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/FreeMoneyRecords.h"

#include <vector>

inline constexpr Event<> EVT_GET_FREEMONEY{"EVT_GET_FREEMONEY"};
// The offers travel in the event itself, as a list that may be empty.
inline constexpr Event<std::vector<QYFREEMONEYINFO>> NTF_SHOW_FREEMONEY{"NTF_SHOW_FREEMONEY"};
inline constexpr Event<> NTF_HIDE_FREEMONEY{"NTF_HIDE_FREEMONEY"};

inline constexpr Event<> NTF_COMMENT_CONFIRM{"NTF_COMMENT_CONFIRM"};
inline constexpr Event<> EVT_COMMENT{"EVT_COMMENT"};

// The ends of a share; each says whether the share succeeded.
inline constexpr Event<bool> EVT_SHARE_AWARD{"EVT_SHARE_AWARD"};
inline constexpr Event<bool> EVT_RESULT_SHARE_REWARD{"EVT_RESULT_SHARE_REWARD"};
inline constexpr Event<bool> NTF_SHARE_RESULT{"NTF_SHARE_RESULT"};

inline constexpr Event<> EVT_CHECK_SHARE_REWARD{"EVT_CHECK_SHARE_REWARD"};
// Answers with a `ShareRewardState`, not with the plain `bool` that the ends of a share carry.
inline constexpr Event<ShareRewardState> NTF_CHECK_SHARE_REWARD{"NTF_CHECK_SHARE_REWARD"};
