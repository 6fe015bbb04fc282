#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/ResultRecords.h"

// The result of the hand is in the model. With RESULT_TYPE::None the last result is shown again, at once and silently.
inline constexpr Event<RESULT_TYPE> NTF_GAME_RESULT{"NTF_GAME_RESULT"};

inline constexpr Event<> NTF_REMOVE_RESULT{"NTF_REMOVE_RESULT"};
inline constexpr Event<> NTF_REMOVE_RESULT_DETAIL{"NTF_REMOVE_RESULT_DETAIL"};
inline constexpr Event<> NTF_REMOVE_RESULT_PURE{"NTF_REMOVE_RESULT_PURE"};  // Leaves the ready buttons as they are.
// The player has closed the Changsha result by its close button or the back key: the screen is gone, and the table
// has not been told to go on by any of its other buttons.
inline constexpr Event<> NTF_RESULT_CLOSED{"NTF_RESULT_CLOSED"};

// A private-room series.
inline constexpr Event<ResultCountdown> NTF_TIME_RESULT{"NTF_TIME_RESULT"};
inline constexpr Event<QYCONTINUERESULT> NTF_CONTINUE_RESULT{"NTF_CONTINUE_RESULT"};
inline constexpr Event<> NTF_SHOW_FUNCSET_MENU{"NTF_SHOW_FUNCSET_MENU"};

// False just before the Changsha result is captured for sharing, true just after.
inline constexpr Event<bool> NTF_SHARE_UPDATA_RESULT_INFO{"NTF_SHARE_UPDATA_RESULT_INFO"};
// The picture of a shared link has been fetched.
inline constexpr Event<> EVT_INNER_LINK_IMAGEEND{"EVT_INNER_LINK_IMAGEEND"};
